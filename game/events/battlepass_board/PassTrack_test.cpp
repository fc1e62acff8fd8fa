// The collect sweep over the classic track for a VIP-1 player, a VIP-2 player and a premium
// member, with and without the VIP row; the kill bar and the countdown text.
#include "game/events/battlepass_board/PassTrack.h"

#include <gtest/gtest.h>

#include "game/events/battlepass_board/Board_BattlePassView.h"
#include "game/events/battlepass_board/PassCountdown.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/battlepass/Board_BattlePass.h"

namespace {

// A tap on a reached level's untaken free box, as the board makes it.
PassCollect TapFree(int level) {
  const bool copiesFree = TakesVideoCopyFree();
  return CollectAll(ClassicPassTrack(), level, PassColumn::Free, copiesFree ? 2 : 1, copiesFree);
}

// A run with levels 1 to 5 reached.
struct ReachedRun {
  ReachedRun() {
    run.SetLocal(7, 2026, 3, 10, 12);
    Board_BattlePass::SetTotalKillsCount(3200);
  }
  foundation::testing::ManualClockRun run;
};

TEST(PassTrackTest, OneTapTakesEveryReachedFreeRewardAndTheCopiesWherePlayersTakeThemFree) {
  // Levels 1 to 5 give 3,000 coins, 20 energy, 1 overdrive, 5,000 coins and 20 energy.
  const struct {
    const char* player;
    int vipPoints;
    bool premium;
    int energy, gems;  // a member's energy comes as gems (20 energy: 12 gems)
    bool copies;
  } cases[] = {
      {"VIP 1", 10, false, 40, 0, false},
      {"VIP 2", 55, false, 40, 0, true},
      {"premium", 0, true, 0, 24, true},
  };
  for (const auto& c : cases) {
    ReachedRun run;
    GameDatas::SetVipPoints(c.vipPoints);
    if (c.premium) GameDatas::SetProExpiryDateTime(0);
    const PassCollect taken = TapFree(2);
    EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Gcoins), 8000) << c.player;
    EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Energy), c.energy) << c.player;
    EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Gems), c.gems) << c.player;
    EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Overdrive), 1) << c.player;
    EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.bonus, Shop_Pack::Gcoins), c.copies ? 8000 : 0) << c.player;
    for (int level = 0; level < 5; ++level) {
      EXPECT_TRUE(Board_BattlePass::IsCollectedFree(level)) << c.player << level;
      EXPECT_EQ(Board_BattlePass::IsCollectedVideoFree(level), c.copies) << c.player << level;
    }
    EXPECT_FALSE(Board_BattlePass::IsCollectedFree(5)) << c.player;
  }
}

TEST(PassTrackTest, TheVideoCopyAloneAndTheVipRowJoinTheSweep) {
  ReachedRun run;
  GameDatas::SetVipPoints(10);
  TapFree(0);
  // The video copy of level 1, watched: the copy goes to the bonus, nothing else is left free.
  PassCollect taken = CollectAll(ClassicPassTrack(), 0, PassColumn::Free, 1, true);
  EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.bonus, Shop_Pack::Gcoins), 3000);
  EXPECT_TRUE(Shop_Pack::GetListIndexRewards(taken.main).empty());
  EXPECT_TRUE(Board_BattlePass::IsCollectedVideoFree(0));
  EXPECT_FALSE(Board_BattlePass::IsCollectedVideoFree(1));
  // With the VIP row bought, a tap on a VIP box takes every reached VIP reward.
  Board_BattlePass::SetVipUnlocked(true);
  taken = CollectAll(ClassicPassTrack(), 1, PassColumn::Vip, 1, false);
  EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Gcoins), 35000);
  EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Gems), 300);
  EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::DroneCards), 10);
  for (int level = 0; level < 5; ++level) EXPECT_TRUE(Board_BattlePass::IsCollectedVip(level)) << level;
}

TEST(PassTrackTest, TheKillBarAndKillsStillNeeded) {
  const struct {
    int kills;
    float fill;
    int left;
  } cases[] = {{0, 0, 200},       {100, 0.5f, 100}, {200, 0.25f, 600}, {800, 800.f / 1500, 700},
               {1150, 0.5f, 350}, {35000, 1, 0}};
  for (const auto& c : cases) {
    const auto progress = Board_BattlePassView::GetKillProgress(c.kills);
    EXPECT_NEAR(progress.fill, c.fill, 1e-5) << c.kills;
    EXPECT_EQ(progress.killsLeft, c.left) << c.kills;
  }
  EXPECT_EQ(PassCountdown::Text("Ends in ", 90061), "Ends in : 01d 01h 01m 01s");
  EXPECT_EQ(PassCountdown::Text("Ends in ", 1209600), "Ends in : 14d 00h 00m 00s");
}

}  // namespace
