// The full tech upgrade offer: the levels it shows, and a completed purchase that runs the
// lab's grant once and adds the product's VIP points without a level notice.
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/tech/Tech_Datas.h"

namespace {

// Drives the popup without a template or a store: the grant is set directly and OnPurchaseComplete
// is called by hand with both outcomes.
TEST(UpgradeTechOffer, ShowsTheLevelsReachedAndAPurchaseGrantsOnceWithItsVipPoints) {
  engine::testing::HeadlessEngine run;
  PlayerPreferences::DeleteAll();
  Tech_Datas::SetTechLabLevel(4);
  engine::GameObject& object = engine::GameObject::Create("Offer");
  // Kept inactive while the labels are wired up, because OnEnable writes to them as soon as the
  // object is switched on.
  object.SetActive(false);
  auto& popup = object.AddComponent<Popup_UpgradeTechIAP>();
  for (const char* name : {"Stat0", "Stat1", "Title"}) {
    engine::GameObject& label = engine::GameObject::Create(name);
    label.transform().SetParent(&object.transform());
    auto& text = label.AddComponent<engine::TextLabel>();
    if (std::string(name) == "Title") {
      popup.textTechLevel = text;
    } else {
      popup.allTextStatLevels.push_back(text);
    }
  }
  int grants = 0;
  Popup_UpgradeTechIAP::upgradeConfirm() = [&grants] { ++grants; };
  object.SetActive(true);
  // Lab level 4 was stored above, and the popup adds 2.
  for (const auto& label : popup.allTextStatLevels) EXPECT_EQ(label->text(), "6");
  EXPECT_TRUE(popup.textTechLevel->text().ends_with(": <color=green>6"));
  // A failed purchase must neither run the grant nor use it up; the successful call below still
  // needs it.
  popup.OnPurchaseComplete(false);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(GameDatas::VipPoints(), 0);
  popup.OnPurchaseComplete(true);
  EXPECT_EQ(grants, 1);
  // Saved data was cleared at the start, so all 300 points come from this one purchase.
  EXPECT_EQ(GameDatas::VipPoints(), 300);
}

}  // namespace
