// Play without the energy for the stage: the stage entry board's notice, whose confirm opens
// the energy shop over the board and leaves it the board to go back to. Screenshot
// campaign_energy_notice.
#include <gtest/gtest.h>

#include <chrono>

#include "game/campaign/map_board/Board_MapsView.h"
#include "game/foundation/store/GameDatas.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/shop/Board_ShopEnergy.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace campaign_e2e {
namespace {

using namespace std::chrono;

class NoEnergy : public e2e::TouchRun {
 protected:
  NoEnergy() : TouchRun("campaign_energy", 23, engine::WallTime(sys_days(2026y / 5 / 6) + 10h)) {}
};

TEST_F(NoEnergy, TheNoticesConfirmOpensTheEnergyShopThatGoesBackToTheStageEntryBoard) {
  constexpr int kStage = 3;
  Launch([] {
    Stage_Datas::SetStageTarget(kStage);
    GameDatas::SetEnergy(0);
  });
  Tap(Find("Board_Home", "Btn_Map"));
  auto& map = Shown<Board_MapsView>();
  Seconds(1);
  Tap(Find(map.stages[kStage]->transform(), "Tap"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
  Board_ShopEnergy::backBoard() = BoardID::BoardHome;
  Tap(Find("Board_Stage", "Btn_Play"));
  Popup_Notices* notice = Popup_Notices::Shared();
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->gameObject().activeSelf()) << "not enough energy";
  Screenshot("notice");
  Tap(Find(notice->transform(), "Btn_Confirm"));
  Frames(40);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardShopEnergy);
  EXPECT_EQ(Board_ShopEnergy::backBoard(), BoardID::BoardStage);
  EXPECT_EQ(GameDatas::Energy(), 0) << "nothing paid";
}

}  // namespace
}  // namespace campaign_e2e
