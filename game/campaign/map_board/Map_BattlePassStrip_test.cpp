// The map's battle-pass strip: the bar filling level by level from the total shown last time,
// the countdown's text, and a season that ran out while the player was away handing over what
// it still owed in the reward cover; the cover's grants, the medals, trials and premium included,
// and balances that stop at the largest stored value.
#include "game/campaign/map_board/Map_BattlePassStrip.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::GameObject;

// Wires a classic strip and a reward cover on one map object and records what the bar shows. The
// base is constructed before this body runs, so its set-up is in place when the objects are
// created.
struct StripRun : campaign::testing::ClockedRun {
  StripRun() {
    GameObject& root = GameObject::Create("Map");
    strip = &root.AddComponent<Map_BattlePassStrip>();
    cover = &root.AddComponent<Map_RewardCover>();
    strip->rewardCover = *cover;
    button = &GameObject::Create("Btn_BattlePass", &root.transform());
    // The button starts hidden, so finding it active later proves that the strip opened it.
    button->SetActive(false);
    strip->btnOpenBattlePass = *button;
    GameObject& bar = GameObject::Create("Bar", &root.transform());
    strip->processRenderer = bar.AddComponent<engine::SpriteRenderer>("Bar");
    strip->textLvMax = GameObject::Create("Level", &root.transform()).AddComponent<engine::TextLabel>();
    strip->textTimeReset = GameObject::Create("Time", &root.transform()).AddComponent<engine::TextLabel>();
    cover->coverRewards = GameObject::Create("Cover", &root.transform());
    cover->coverRewards->SetActive(false);
    cover->parentRewards = GameObject::Create("Rewards", &root.transform());
    // The callback keeps a pointer to this fixture, so the fixture must stay where it is while the
    // cover can still call it.
    cover->scrollActive = [this](bool on) { dragging = on; };
    // The strip plays above target 9, so 10 is the lowest target that lets it run.
    Stage_Datas::SetStageTarget(10);
    PlayerPreferences::SetInt("Unlock_BattlePass", 1);
    // With the first unlock already noted, the strip skips ResetSeason, which would otherwise run
    // after a test has set its totals.
    PlayerPreferences::SetInt(Map_BattlePassStrip::kFirstUnlockKey, 1);
  }
  float Share() const {
    // This undoes SetBar: the width goes back to a share, and a hidden bar counts as 0 whatever
    // width it has.
    return strip->processRenderer->gameObject().activeSelf()
               ? strip->processRenderer->size().x / Map_BattlePassStrip::sizeBattlePass
               : 0;
  }
  // Steps frames until the countdown shows, keeping each new level label and bar share.
  void RunStrip() {
    strip->StartWithMap();
    // The countdown text is first written after the bar has finished, so it marks the end of the
    // animation. The limit of 600 frames turns a strip that gets stuck into failed expectations
    // instead of an endless loop.
    for (int frame = 0; frame < 600 && strip->textTimeReset->text().empty(); ++frame) {
      if (labels.empty() || labels.back() != strip->textLvMax->text()) labels.push_back(strip->textLvMax->text());
      if (shares.empty() || shares.back() != Share()) shares.push_back(Share());
      Frames(1);
    }
  }
  int Cells() const {
    int shown = 0;
    // Hidden children are left out, so the count follows what the player sees, not how many cells
    // exist.
    for (int i = 0; i < cover->parentRewards->transform().childCount(); ++i)
      shown += cover->parentRewards->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }

  Map_BattlePassStrip* strip = nullptr;
  Map_RewardCover* cover = nullptr;
  GameObject* button = nullptr;
  // It starts true so that a later false must have come through the cover's callback.
  bool dragging = true;
  std::vector<std::string> labels;
  std::vector<float> shares;
};

TEST(MapBattlePassStrip, TheBarFillsLevelByLevelFromTheTotalShownLastTime) {
  const struct {
    const char* name;
    int old, now;
    std::vector<std::string> labels;
    float share;
    int steps;  // distinct bar widths on the way, 0 for not counted
  } cases[] = {
      {"150 to 900: two levels fill, the third shows its part", 150, 900, {"0", "1", "2"}, 100.f / 700, 0},
      {"0 to 15: one kill a step", 0, 15, {"0"}, 15.f / 200, 15},
      {"a lower total is a new season, filled from 0", 5000, 300, {"0", "1"}, 100.f / 600, 0},
  };
  // The expected shares follow from the thresholds 200, 800 and 1500: 900 lies 100 into a level
  // 700 wide, and 300 lies 100 into one 600 wide. For 15 kills, 15 / 24 rounds down to 0 and the
  // step is raised to 1, which gives the 15 widths.
  for (const auto& c : cases) {
    // A new run for each case keeps the recorded labels and shares from carrying over.
    StripRun run;
    // The old total must be stored before the strip runs, since the strip reads it and then
    // replaces it with the new one.
    Board_BattlePass::SetTotalKillsCountOld(c.old);
    Board_BattlePass::SetTotalKillsCount(c.now);
    run.RunStrip();
    EXPECT_EQ(run.labels, c.labels) << c.name;
    EXPECT_NEAR(run.Share(), c.share, 1e-4f) << c.name;
    if (c.steps) {
      EXPECT_EQ(static_cast<int>(run.shares.size()), c.steps) << c.name << ": one width per kill";
    }
    EXPECT_EQ(Board_BattlePass::TotalKillsCountOld(), c.now) << c.name << ": the same change plays once";
    EXPECT_EQ(Board_BattlePass::IndexUnlocked(), Board_BattlePass::GetLevelBattlePass(c.now)) << c.name;
    EXPECT_TRUE(run.button->activeSelf()) << c.name;
    // RunStrip stops at the first text written, so the full season is still showing.
    EXPECT_EQ(run.strip->textTimeReset->text(), "14:00:00:00") << c.name;
  }
}

TEST(MapBattlePassStrip, TheCountdownShowsDaysHoursMinutesAndSecondsInTwoDigits) {
  EXPECT_EQ(Map_BattlePassStrip::CountdownText(1209600), "14:00:00:00");
  // 90061 is one of each unit: 86400 + 3600 + 60 + 1.
  EXPECT_EQ(Map_BattlePassStrip::CountdownText(90061), "01:01:01:01");
  EXPECT_EQ(Map_BattlePassStrip::CountdownText(59), "00:00:00:59");
}

TEST(MapBattlePassStrip, ASeasonThatRanOutWhileAwayHandsOverWhatItOwedAndCloses) {
  StripRun run;
  Board_BattlePass::IsTimeSpecExpired();  // the season's clock starts now
  // 900 kills pass the thresholds 200 and 800, so levels 0 and 1 are owed and level 2 is not.
  Board_BattlePass::SetTotalKillsCount(900);
  Board_BattlePass::SetCollectedFree(0, true);
  Board_BattlePass::SetVipUnlocked(true);
  GameDatas::SetVipPoints(55);  // VIP 2: the video take counts too
  // A season lasts 14 days, so 15 put the clock safely past its end.
  run.clock->Advance(std::chrono::hours(24 * 15));
  // The balances are noted beforehand and the differences compared, so the starting amounts do not
  // matter.
  const int coins = GameDatas::Coins(), energy = GameDatas::Energy();

  run.strip->StartWithMap();
  // ClassicStrip settles the season before its first wait, so there is no animation to step
  // through.
  run.Frames(2);
  // Level 0: the video take and the VIP reward; level 1: free, video and VIP.
  const auto& packs = Shop_Pack::allBattlePassPacks();
  Shop_Pack owed;
  // The free pack of level 1 is listed twice on purpose, once for the plain take and once for the
  // video take.
  for (const Shop_Pack* part : {&packs[0][0], &packs[0][1], &packs[1][0], &packs[1][0], &packs[1][1]})
    Shop_Pack::AddPacks(owed, *part);
  // The balances are checked while the cover is still up, so the grant must come with Collect and
  // not with the exit button.
  EXPECT_EQ(GameDatas::Coins() - coins, owed.amounts[Shop_Pack::Gcoins]);
  EXPECT_EQ(GameDatas::Energy() - energy, owed.amounts[Shop_Pack::Energy]);
  EXPECT_TRUE(run.cover->coverRewards->activeSelf());
  // The test asks for at least one cell per kind of reward and leaves room for more.
  EXPECT_GE(run.Cells(), static_cast<int>(Shop_Pack::GetListIndexRewards(owed).size()));
  EXPECT_FALSE(run.dragging) << "the map stops dragging under the cover";
  EXPECT_FALSE(Board_BattlePass::IsSeasonOpen());
  EXPECT_FALSE(run.button->activeSelf());

  run.cover->OnPressedButtonExitRewardCover();
  EXPECT_FALSE(run.cover->coverRewards->activeSelf());
  EXPECT_EQ(run.Cells(), 0);
  EXPECT_TRUE(run.dragging);
}

// SaveDataReward is called directly, without a strip or any cover objects in the scene, so the
// stored results alone are under test.
TEST(MapRewardCover, GrantsTheMedalsTrialsAndPremiumAndStopsBalancesAtTheTop) {
  campaign::testing::ClockedRun run;
  Map_RewardCover& cover = GameObject::Create("Map").AddComponent<Map_RewardCover>();
  Stage_Datas::SetStageTarget(20);                  // ships are lent from here on
  Player_Saved_Datas::SetPlayerUnlocked(10003, 0);  // one ship of the stars lent ships have
  cover.SaveDataReward(Shop_Pack::ArenaMedal, 5, nullptr, 0);
  cover.SaveDataReward(Shop_Pack::PvPMedal, 7, nullptr, 0);
  EXPECT_EQ(GameDatas::ArenaMedal(), 5);
  EXPECT_EQ(GameDatas::PvPMedal(), 7);
  cover.SaveDataReward(Shop_Pack::TryShip, 3600, nullptr, 0);
  EXPECT_TRUE(ShipTrial::IsTrialRunning(Player_Saved_Datas::GetPlayerUsed(0))) << "a ship lent for an hour";
  // For a trial the amount is its length in seconds; the tolerance of 1 allows for time passing
  // between grant and check.
  EXPECT_NEAR(ShipTrial::SecondsLeft(Player_Saved_Datas::GetPlayerUsed(0)), 3600, 1);
  cover.SaveDataReward(Shop_Pack::TryDrone, 1800, nullptr, 0);
  EXPECT_TRUE(ShipTrial::IsTrialRunning(Drone_Saved_Datas::GetDroneUsed(0))) << "a drone lent for half an hour";
  // Premium is checked as off first, so that the check after the grant proves something.
  EXPECT_FALSE(GameDatas::IsProVersion());
  cover.SaveDataReward(Shop_Pack::Premium, 3600, nullptr, 0);
  EXPECT_TRUE(GameDatas::IsProVersion());

  constexpr int kTop = std::numeric_limits<int>::max();
  // Adding 100 to a balance 10 below the top would overflow a signed int, which is undefined
  // behaviour, so the sum must be limited before it is formed. The cases below repeat this for a
  // balance already at the top and for an item count.
  GameDatas::SetCoins(kTop - 10);
  cover.SaveDataReward(Shop_Pack::Gcoins, 100, nullptr, 0);
  EXPECT_EQ(GameDatas::Coins(), kTop);
  GameDatas::SetArenaMedal(kTop);
  cover.SaveDataReward(Shop_Pack::ArenaMedal, 1, nullptr, 0);
  EXPECT_EQ(GameDatas::ArenaMedal(), kTop);
  Stage_Datas::SetItemCount(1, kTop - 1);
  cover.SaveDataReward(Shop_Pack::Item1, 5, nullptr, 0);
  EXPECT_EQ(Stage_Datas::GetItemCount(1), kTop);
}

TEST(MapRewardCover, EveryWorldDrawsFromAFreshSource) {
  auto firstDraws = [] {
    engine::World world;
    // A braced list is evaluated from left to right, so the two draws keep their order. A source
    // shared between worlds would carry on with its third draw in the second call, and the pairs
    // would almost surely differ.
    return std::vector<int>{Map_RewardCover::drawSource().Range(0, 1000), Map_RewardCover::drawSource().Range(0, 1000)};
  };
  EXPECT_EQ(firstDraws(), firstDraws());
}

}  // namespace
