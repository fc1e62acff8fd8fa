// The popups that open over a board on their own (an offer, a supply gift, a question, an
// exchange) dim the whole screen behind their panel and keep its taps, so the board beneath
// reads as set aside and none of its buttons reacts while they show.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/arena/board/Board_Arena.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/shop/first_purchase/Popup_FirstPurchase.h"
#include "game/shop/scene/ShopTemplates.h"
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"
#include "game/ui/templates/ModalDim.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace layout_e2e {
namespace {

class PopupDims : public e2e::TouchRun {
 protected:
  PopupDims() : TouchRun("dims", 7, engine::WallTime(std::chrono::sys_days(std::chrono::year{2026} / 5 / 6))) {}
};

TEST_F(PopupDims, EveryPopupOpenedOverABoardDimsTheWholeScreenAndKeepsItsTaps) {
  // The tallest and widest screens the game lays out for, in world units.
  constexpr float kScreenWidth = 10.8f, kScreenHeight = 21.6f;
  struct Case {
    const char* source;
    const char* popup;  // the popup's object under the template's root, by name; empty: the root
  };
  const Case cases[] = {
      {Popup_FirstPurchase::kTemplate, ""},
      {Popup_WatchVideosOld::kTemplate, ""},
      {Popup_UpgradeTechIAP::kTemplate, ""},
      {"Boards/Board_BattlePassPro", "Popup_ChangeMissions"},
      {"Boards/Board_BattlePassPro", "PopupChangeRewards"},
      {"Boards/Board_EventSeasonPass", "Popup_Exchange"},
      {"Boards/Board_EventSeasonPass", "PopupInfo"},
      {"Boards/Board_WinnerBenefits", "Popup_SelectBenefits"},
      {Board_Arena::kTemplate, "Arena_Shop/Popup_ArenaShopExchange"},
      {ShopTemplates::kBoardShopEnergy, ""},
      {"Boards/Board_GiftLogin", ""},
      {"Boards/Board_GiftLogin", "Popup_BuySpeed"},
      {"Boards/Board_GiftLogin", "Popup_Info"},
      {"Boards/Board_GiftLogin", "CoverRewards"},
      {"Boards/Board_GiftLogin", "PopupPremiumGift/CoverRewards"},
      {"Boards/Board_QuestRewards", "CoverRewards"},
      {"Boards/Board_Pause", ""},  // over the stopped play field
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + c.popup);
    const engine::Template* source = engine::Resources::TryLoad(c.source);
    ASSERT_NE(source, nullptr);
    const engine::GameObject& root = engine->world().resources().Inspect(*source);
    const engine::Transform* popup = *c.popup ? root.transform().Find(c.popup) : &root.transform();
    ASSERT_NE(popup, nullptr);
    const engine::Transform* dim = popup->Find(BoardParts::kModalDim);
    ASSERT_NE(dim, nullptr) << "no dim behind the popup";
    const auto* picture = dim->gameObject().GetComponent<engine::SpriteRenderer>();
    const auto* box = dim->gameObject().GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(picture && box);
    EXPECT_GT(picture->color().a, 0.f);
    EXPECT_EQ(dim->gameObject().layer(), PhysicsLayers::touchControls);
    EXPECT_GE(box->size().x, kScreenWidth);
    EXPECT_GE(box->size().y, kScreenHeight);
  }
}

}  // namespace
}  // namespace layout_e2e
