// The first-purchase notice: the bonus in percent and the description by whether gems were
// bought before, and the go button, which opens the shop board on its gem tab.
#include "game/shop/first_purchase/Popup_FirstPurchase.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/shop/Board_Shop.h"
#include "game/shop/gems/Board_ShopGems.h"

namespace {

engine::Ref<engine::TextLabel> Label(engine::GameObject& parent, const char* name) {
  engine::GameObject& object = engine::GameObject::Create(name);
  object.transform().SetParent(&parent.transform());
  return object.AddComponent<engine::TextLabel>();
}

TEST(FirstPurchaseNotice, ShowsTheBonusAndTheDescriptionByWhetherGemsWereBoughtBefore) {
  const struct {
    bool paid;
    const char* percent;
    const char* description;
  } cases[] = {{false, nullptr, "txt_firstpurchase_desc"}, {true, "150<size=12>%</size>", "txt_discount_gem_pack"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paid);
    engine::testing::HeadlessEngine run;
    PlayerPreferences::DeleteAll();
    Board_ShopGems::SetIsPaid(c.paid);
    engine::GameObject& object = engine::GameObject::Create("Popup_FirstPurchase");
    object.SetActive(false);
    auto& popup = object.AddComponent<Popup_FirstPurchase>();
    popup.textXGems = Label(object, "XGems");
    popup.textDesc = Label(object, "Desc");
    popup.textTimeFirstPurchase = Label(object, "Time");
    object.SetActive(true);
    if (c.percent) {  // a new player's bonus alternates (tested with the offers)
      EXPECT_EQ(popup.textXGems->text(), c.percent);
    }
    EXPECT_EQ(popup.textDesc->text(), language::LanguageManager::GetText(c.description));
    Board_Shop::tab() = ShopTab::Coins;
    popup.OnPressedButtonGo();
    EXPECT_EQ(Board_Shop::tab(), ShopTab::Gems);
    EXPECT_FALSE(object.activeSelf()) << "the notice closes";
  }
}

}  // namespace
