// The first zone gate, headless, with touches on the boards' own objects and a store that
// answers at once: short of stars while the unlock-zone pack is on, the gate's popup shows the
// gate's rewards beside the two abilities of its zone and offers the pack; the pack's popup
// sells it, and the purchase claims the gate: its bonus is paid and the next zone opens.
// Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>

#include "game/campaign/map_board/Board_MapsView.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace campaign_e2e {
namespace {

using namespace std::chrono;

class ZoneGate : public e2e::TouchRun {
 protected:
  ZoneGate() : TouchRun("campaign_gate", 23, engine::WallTime(sys_days(2026y / 5 / 6) + 10h)) {}
};

TEST_F(ZoneGate, ThePackOfferedAtAGateShortOfStarsClaimsItWhenBought) {
  constexpr int kTarget = 9;
  Launch([] {
    Stage_Datas::SetStageTarget(kTarget);
    Stage_Datas::SetStarStageMaster(kTarget, 0, 1);
    GameDatas::SetStarCount(4);
    Shop_Gifts::ActiveSpecPack(Gift_Pack::kUnlockZonePack);
  });
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Tap(Find("Board_Home", "Btn_Map"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  auto& map = Shown<Board_MapsView>();
  Seconds(1);  // the map glides to the stage target, under the gate
  Tap(*map.zones[0]->boxBtn);
  Popup_Fotification& gate = *map.popupFotificationScript;
  ASSERT_TRUE(gate.gameObject().activeSelf());
  EXPECT_TRUE(gate.parentAbiUnlock->activeSelf());
  EXPECT_EQ(gate.iconAbilities[0]->sprite().name, "Icon_Ability_14");
  EXPECT_EQ(gate.iconAbilities[1]->sprite().name, "Icon_Ability_15");
  EXPECT_FALSE(gate.btnClaim->activeSelf()) << "4 of 10 stars";
  ASSERT_TRUE(gate.btnUnlockZone->activeSelf());
  Screenshot("zone_gate_offer");

  const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
  Tap(*gate.btnUnlockZone);
  auto& pack = Shown<Gift_PackView>();
  ASSERT_TRUE(pack.gameObject().activeSelf());
  EXPECT_EQ(pack.packIndex, Gift_Pack::kUnlockZonePack);
  EXPECT_FALSE(gate.gameObject().activeSelf()) << "the pack's popup takes the gate popup's place";
  Screenshot("zone_gate_pack");

  Tap(Find(pack.transform(), "Btn_Buy"));
  FramesUntil([] { return Stage_Datas::ZoneUnlocked() == 1; });
  const Shop_Pack& bundle = Shop_Pack::PackSpec()[Gift_Pack::kUnlockZonePack];
  EXPECT_EQ(GameDatas::Coins(), coins + 15000 + Shop_Pack::GetValueByIndex(bundle, 0))
      << "the gate's bonus and the pack's coins";
  EXPECT_EQ(GameDatas::Gems(), gems + 600 + Shop_Pack::GetValueByIndex(bundle, 1));
  EXPECT_EQ(Stage_Datas::ZoneUnlocked(), 1);
  EXPECT_EQ(Stage_Datas::StageTarget(), 10);
  EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(Gift_Pack::kUnlockZonePack), Gift_Pack::kUnlockZonePack)
      << "the new zone brings the pack again";
  ASSERT_TRUE(pack.coverRewards->activeSelf());
  e2e::CloseSharedNotice(*engine);  // the purchase's message over the cover
  Tap(Find(pack.transform(), "CoverRewards/Btn_Collect"));
  EXPECT_FALSE(pack.gameObject().activeSelf());
  EXPECT_FALSE(gate.gameObject().activeSelf());
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
}

}  // namespace
}  // namespace campaign_e2e
