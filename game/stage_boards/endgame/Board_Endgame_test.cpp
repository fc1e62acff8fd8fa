/*
 * Checks how a finished run turns into stars, coins, saved records and a next screen. The run's
 * outcome sits in static values of Board_Endgame and Stage_Datas, which a test fills before it
 * calls OpenBoard; the board then saves, and the test reads balances and records back from the
 * stores. A board saves its result once, so tests that loop over saved outcomes create a new board
 * for each of them. Parameterised groups cover the star thresholds, the board to land on, the way
 * out of the results, and the gift box, which works without a results board.
 */
#include "game/stage_boards/endgame/Board_Endgame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/store/SqliteDeviceStore.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/DateText.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/rankings/results/RankingResults.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/endgame/Gift_Behaviour.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct MissionCase {
  const char* name;
  bool branch;
  int stage, mode;
  // What is counted depends on the stage: enemies, stars or supplies, measured against the total
  // in maxCount.
  int count, maxCount;
  // Index of the highest mission reached, counted from 0: one star is 0, three stars are 2, and -1
  // means that no threshold was reached.
  int completed;
};

class MissionCompleted : public ::testing::TestWithParam<MissionCase> {
 protected:
  // gtest builds a new fixture object for every case, so the engine is set up anew for each row.
  engine::testing::HeadlessEngine headless;
};

TEST_P(MissionCompleted, CountsTheStarThresholdsReached) {
  const MissionCase& c = GetParam();
  // GetMissionCompleted receives the counts as arguments but takes the kind of stage and the mode
  // from Stage_Datas, so these must be set before the call. The stage number goes into both the
  // main and the branch index, which lets one row format serve both kinds.
  Stage_Datas::IsBranch() = c.branch;
  Stage_Datas::StageCurrent() = c.stage;
  Stage_Datas::StageBranchCurrent() = c.stage;
  Stage_Datas::ModeCurrent() = c.mode;
  EXPECT_EQ(Board_Endgame::GetMissionCompleted(c.count, c.maxCount), c.completed);
}

// Several rows sit right on a threshold or just beside it: 9 of 45 is exactly 20 % and gives 0,
// while 8 gives -1. In mode 2 a main stage with 99 of 100 stays at 1, so its third mission needs
// the full count.
INSTANTIATE_TEST_SUITE_P(
    Stages, MissionCompleted,
    ::testing::Values(
        // Main stages: 20 %, 45 %, 80 % of the enemies in mode 0 (9, 20, 36 of 45).
        MissionCase{"MainBelowFirstStar", false, 3, 0, 8, 45, -1}, MissionCase{"MainFirstStar", false, 3, 0, 9, 45, 0},
        MissionCase{"MainThirdStar", false, 3, 0, 36, 45, 2},
        // Mode 1: 35 %, 60 %, 98 %.
        MissionCase{"MainMode1SecondStar", false, 3, 1, 60, 100, 1},
        MissionCase{"MainMode2AllNeedsEveryone", false, 3, 2, 99, 100, 1},
        // Star branch stages count stars: 1, 2 and 3.
        MissionCase{"StarStageNoStar", true, 4, 0, 0, 3, -1}, MissionCase{"StarStageTwoStars", true, 4, 0, 2, 3, 1},
        // Special-enemy and supply branch stages: 40 %, 60 %, 100 % in modes 0 and 1.
        MissionCase{"SpecialEnemies", true, 7, 0, 4, 10, 0}, MissionCase{"Supplies", true, 11, 1, 6, 10, 1},
        MissionCase{"SuppliesMode2", true, 11, 2, 8, 10, 1},
        // Escort stages use the main stage shares.
        MissionCase{"Escort", true, 9, 0, 2, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// An open daily mission of the mission pass.
void SaveMission(int index, int type, int id) {
  // The index is both a field of the mission and the key it is saved under, so
  // GetMissionInfo(index) finds it again. Type and id together decide what advances the mission.
  Board_BattlePassPro::BattlePassMission mission;
  mission.Index = index;
  mission.IsUnlock = true;
  mission.Type = type;
  mission.ID = id;
  Board_BattlePassPro::SetMissionInfo(index, mission);
}

// The results board on its own, over a handed-off won or lost campaign result.
class ResultsBoard : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine is already up when the stores are
  // written here. The values describe a run of main stage 3 in mode 0 with 40 of 45 enemies
  // killed; whether it was won is not set here.
  ResultsBoard() {
    GameMode::playMode() = PlayMode::Normal;
    Stage_Datas::IsBranch() = false;
    Stage_Datas::StageCurrent() = 3;
    Stage_Datas::ModeCurrent() = 0;
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(6);  // past the tutorial
    // The run's stage and mode are held twice, in Stage_Datas and in the board's own statics. Both
    // start out with the same stage and mode.
    Board_Endgame::stageIndex() = 3;
    Board_Endgame::stageMode() = 0;
    Board_Endgame::killCount() = 40;
    Board_Endgame::countEnemies() = 45;  // three stars: 36 of 45 is the third threshold
    Stage_Datas::SetStarStageMaster(3, 0, 3);  // won before: its star missions are paid already
    Board_Endgame::coinRewarded() = 120;
    Board_Endgame::countCoinEvent() = 4;
    GameDatas::SetCoins(1000);
    // The board is created but not opened, so a test can still change the values above before
    // OpenBoard reads them.
    board = &engine::GameObject::Create("Board_Endgame").AddComponent<Board_Endgame>();
  }

  engine::testing::HeadlessEngine headless;
  Board_Endgame* board = nullptr;
};

TEST_F(ResultsBoard, AWinIsSavedOnceAsTheBoardOpensWithDoubleCoinsAndTheStarsItEarned) {
  Board_Endgame::victory() = true;
  // The second flag doubles the coins picked up: 2 * 120 = 240.
  Board_Endgame::listUseItems() =
      std::make_shared<Board_Endgame::UseItems>(Board_Endgame::UseItems{false, true, false, false});
  const int starsBefore = GameDatas::StarCount();
  // Lowers the record from 3 stars to 1, so missions 1 and 2 count as new again while mission 0
  // stays paid. Mission 1 brings 708 coins and mission 2 brings 10 gems.
  Stage_Datas::SetStarStageMaster(3, 0, 1);
  const int gemsBefore = GameDatas::Gems();
  board->OpenBoard();
  board->OpenBoard();  // shown again: nothing granted twice
  // 1000 + twice the 120 picked up + 708 for the second star mission, newly reached.
  EXPECT_EQ(GameDatas::Coins(), 1948);
  EXPECT_EQ(GameDatas::Gems(), gemsBefore + 10);  // the third star mission
  EXPECT_EQ(GameDatas::CoinEvent1(), 4);
  EXPECT_EQ(Stage_Datas::GetStarStageMaster(3, 0), 3);
  // The total must grow by the stars newly earned, 3 - 1 = 2, from the count read before the
  // record was lowered. A total summed afresh from the records would only be back at its old
  // value.
  EXPECT_EQ(GameDatas::StarCount(), starsBefore + 2);
  EXPECT_FALSE(Stage_Datas::IsNotStrongest());  // no stronger-ship advice after a win
  EXPECT_EQ(Board_Endgame::EndgameCountPerSeason(), 1);
}

TEST_F(ResultsBoard, EachKindOfStageEarnsItsStarsByWhatItsMissionsCount) {
  // The result is a number of stars, one more than the mission index. For example, 30 of 45 kills
  // is 66.7 %, above the 60 % and below the 100 % of a special-enemies stage, so 2 stars. On a
  // help stage 2 of 10 supplies is 20 %, below its first 40 %, so even 45 kills leave it at 0.
  struct Case {
    const char* name;
    bool branch;
    int stage;
    int kills, stars, supplies;  // of 45 enemies, 3 stars and 10 supplies
    int earned;
  } cases[] = {
      {"a main stage counts kills", false, 3, 40, 0, 0, 3},
      {"a star stage counts the stars", true, 4, 45, 1, 0, 1},
      {"a help stage counts the supplies", true, 11, 0, 0, 10, 3},
      {"a help stage's kills bring no stars", true, 11, 45, 0, 2, 0},
      {"a special-enemies stage counts kills", true, 7, 30, 0, 10, 2},
  };
  Board_Endgame::victory() = true;
  Board_Endgame::countEnemies() = 45;
  Board_Endgame::starCount() = 3;
  Board_Endgame::supplyCount() = 10;
  // No board is opened in this loop: StarsEarned is static and works from the run values alone, so
  // no row saves anything that the next one could see.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage_Datas::IsBranch() = c.branch;
    Stage_Datas::StageBranchCurrent() = c.stage;
    Stage_Datas::StageCurrent() = c.stage;
    Board_Endgame::stageIndex() = c.stage;
    Board_Endgame::killCount() = c.kills;
    Board_Endgame::starGetCount() = c.stars;
    Board_Endgame::supplyGetCount() = c.supplies;
    EXPECT_EQ(Board_Endgame::StarsEarned(), c.earned);
  }
}

TEST_F(ResultsBoard, EachStarMissionPaysItsRewardTheFirstTimeItIsReached) {
  // A win pays the missions from starsBefore up to the stars now earned: 1 star before and 2 now
  // pays mission 1 alone, 708 coins. Thresholds are cut to whole enemies: 45 % of 45 is 20.25, yet
  // 20 kills reach the second star.
  struct Case {
    const char* name;
    bool won, branch;
    int stage, mode, starsBefore, kills, starsCollected;  // of 45 enemies and 3 stars
    int missionCoins, missionGems;
  } cases[] = {
      // Stage 3, mode 0: missions 0 and 1 pay 413 and 708 coins, mission 2 10 gems.
      {"the first win with three stars pays all three", true, false, 3, 0, 0, 40, 0, 413 + 708, 10},
      {"one star pays the first mission only", true, false, 3, 0, 0, 9, 0, 413, 0},
      {"a better result pays only the missions it adds", true, false, 3, 0, 1, 20, 0, 708, 0},
      {"a replay that reaches no new mission pays none", true, false, 3, 0, 3, 40, 0, 0, 0},
      {"a result below the best pays none", true, false, 3, 0, 2, 9, 0, 0, 0},
      {"a defeat pays none", false, false, 3, 0, 0, 40, 0, 0, 0},
      // Mode 1 doubles the coins and pays 20 gems; 44 of 45 is its third threshold (98 %).
      {"a harder mode pays more", true, false, 3, 1, 0, 45, 0, 826 + 1416, 20},
      // A branch stage pays as stage 29, and half as much again.
      {"a star stage pays by the stars collected", true, true, 4, 0, 0, 0, 3, 1438 + 2466, 15},
  };
  Board_Endgame::countEnemies() = 45;
  Board_Endgame::starCount() = 3;
  // No items were used, so the 120 coins picked up count once here.
  Board_Endgame::listUseItems() = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage_Datas::IsBranch() = c.branch;
    Stage_Datas::StageCurrent() = Stage_Datas::StageBranchCurrent() = c.stage;
    Stage_Datas::ModeCurrent() = c.mode;
    // Main and branch stages keep their star records apart. The earlier stars must go into the
    // record that the board will compare with, or every mission would look new or already paid by
    // chance.
    if (c.branch) Stage_Datas::SetStarStageBranch(c.stage, c.mode, c.starsBefore);
    else Stage_Datas::SetStarStageMaster(c.stage, c.mode, c.starsBefore);
    Board_Endgame::victory() = c.won;
    Board_Endgame::stageIndex() = c.stage;
    Board_Endgame::stageMode() = c.mode;
    Board_Endgame::killCount() = c.kills;
    Board_Endgame::starGetCount() = c.starsCollected;
    // The balances are set again in each row, because the row before has just been paid into the
    // same wallet.
    GameDatas::SetCoins(1000);
    GameDatas::SetGems(500);
    // The board of the fixture is not used here: once it had saved one row, the later rows would
    // grant nothing.
    Board_Endgame& shown = engine::GameObject::Create("Board_Endgame").AddComponent<Board_Endgame>();
    shown.OpenBoard();
    // The 120 coins picked up are paid in every row, the defeat included, and the mission coins
    // come on top.
    EXPECT_EQ(GameDatas::Coins(), 1000 + 120 + c.missionCoins);
    EXPECT_EQ(GameDatas::Gems(), 500 + c.missionGems);
    // What was paid is shown as the board's gifts.
    int shownCoins = 0, shownGems = 0;
    // Summing by kind makes the check independent of the order of the cells and of how many cells
    // one kind fills.
    for (const GrantedCell& gift : shown.gifts()) {
      if (gift.index == Shop_Pack::Gcoins) shownCoins += gift.value;
      if (gift.index == Shop_Pack::Gems) shownGems += gift.value;
    }
    EXPECT_EQ(shownCoins, c.missionCoins);
    EXPECT_EQ(shownGems, c.missionGems);
  }
}

// What the store's file holds, read through a connection of its own.
struct SavedResult {
  int coins, endgames, kills;
  // EXPECT_EQ on whole results needs this comparison; the stream operator below lets a failure
  // print the three numbers with their names.
  bool operator==(const SavedResult&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const SavedResult& r) {
    return out << "coins " << r.coins << ", endgames " << r.endgames << ", kills " << r.kills;
  }
};
// A second connection sees what has been committed to the file, not the writes still pending in
// the game's own store. A missing coin balance reads as -1, which can't be mistaken for an empty
// wallet.
SavedResult ReadSavedResult(const std::filesystem::path& data) {
  const engine::SqliteDeviceStore file(data);
  return {file.GetInt("GCoins", -1), file.GetInt(Board_Endgame::kEndgameCountKey, 0), file.GetInt("TOTAL_KILLS", 0)};
}

TEST_F(ResultsBoard, TheWholeResultReachesTheStoreFileInOneGo) {
  Board_Endgame::victory() = true;
  // Stays empty if the hook is never called, which the ASSERT below catches before the value is
  // read.
  std::optional<SavedResult> whileSaving;
  // The board calls this hook while its save is still going on, which gives the test a moment to
  // look at the file from outside.
  RankingResults::Hooks().setCampaignRankings = [&](engine::Component&, int, int, const std::function<void(int)>&) {
    whileSaving = ReadSavedResult(headless.data.path());  // the last step of the save
  };
  board->OpenBoard();
  ASSERT_TRUE(whileSaving);
  // During the save the file must still hold the fixture's 1000 coins with no endgame and no
  // kills. Afterwards it all arrives together: 1000 + 120 coins, 1 endgame, 40 kills. A save
  // written piece by piece would already show some new values here, and a stop halfway could keep
  // just a part of the result.
  EXPECT_EQ(*whileSaving, (SavedResult{1000, 0, 0}));
  EXPECT_EQ(ReadSavedResult(headless.data.path()), (SavedResult{1120, 1, 40}));
}

TEST_F(ResultsBoard, TheFirstWinOffersThePremiumTrialOnceClaimedOrNot) {
  // The popup is made from a registered template, so this has to come before the first OpenBoard.
  RegisterGiftShopTemplates();
  // Finds the popup by its object name under the board. A closed popup stays there as an inactive
  // child, so finding it is not enough: it counts as shown only while it is active.
  const auto trialShown = [this] {
    engine::Transform* made = board->transform().Find("Popup_PremiumDailyCollect(ENGLISH)");
    return made && made->gameObject().activeSelf() ? made->gameObject().GetComponent<Popup_PremiumDailyRewards>()
                                                   : nullptr;
  };
  Board_Endgame::victory() = false;
  board->OpenBoard();
  EXPECT_EQ(trialShown(), nullptr) << "a defeat";

  // The same board is opened again after the defeat. Its result is saved already, so the offer
  // must depend on the current win and the stored key, not on the save that runs once.
  Board_Endgame::victory() = true;
  board->OpenBoard();
  Popup_PremiumDailyRewards* gift = trialShown();
  ASSERT_NE(gift, nullptr);
  // Closing uses up the offer without starting a trial: the time stays at 0, and the next opening
  // no longer shows the popup.
  gift->OffBoard();
  EXPECT_EQ(Shop_Gifts::TimePremiumFreeLanguage(), 0) << "closed without a claim";

  board->OpenBoard();
  EXPECT_EQ(trialShown(), nullptr) << "not offered after every win";

  // Claimed the first time, it records the trial.
  PlayerPreferences::DeleteKey(Board_Endgame::kTrialOfferedKey);
  // With the key deleted the offer returns, and the board shows the same popup object again
  // instead of making a second one.
  board->OpenBoard();
  ASSERT_EQ(trialShown(), gift);
  gift->OnPressedButtonClaim();
  gift->OffBoard();
  // Three days in seconds, 259200.
  EXPECT_EQ(Shop_Gifts::TimePremiumFreeLanguage(), 3 * 86400.f);
  EXPECT_TRUE(GameDatas::IsProVersion());
  board->OpenBoard();
  EXPECT_EQ(trialShown(), nullptr) << "the trial comes once";
}

TEST_F(ResultsBoard, TheBackKeyClosesTheTrialShownOverTheResultsAndOnlyTheNextOneContinues) {
  RegisterGiftShopTemplates();
  Board_Endgame::victory() = true;
  board->OpenBoard();
  engine::Transform* trial = board->transform().Find("Popup_PremiumDailyCollect(ENGLISH)");
  ASSERT_NE(trial, nullptr);
  ASSERT_TRUE(trial->gameObject().activeSelf());
  const ScenesManager::Scene before = ScenesManager::Current();

  // The key goes to the popup on top first. If it reached the board as well, one press would both
  // drop the offer and leave the results.
  board->Escape();
  EXPECT_FALSE(trial->gameObject().activeSelf()) << "the trial closes";
  EXPECT_FALSE(Stage_Datas::IsContinue()) << "the results stay";
  EXPECT_EQ(ScenesManager::Current(), before);

  // With no popup open, the second press acts as the continue button: it sets the continue flag
  // and goes home.
  board->Escape();
  EXPECT_TRUE(Stage_Datas::IsContinue());
  EXPECT_EQ(ScenesManager::Current(), ScenesManager::Scene::Home);
}

TEST_F(ResultsBoard, AWonStageMultipliesItsEventCoinsInADoublePeriodAndWithTheCombo) {
  // The balance is written as the 40 coins earned plus the extra part. The combo makes them 3
  // times as many and the period 2 times, so both together give 3 * 2 = 6: 40 * 6 = 240, which is
  // 40 + 200. The tag shows this factor, and a lost stage gets neither factor nor tag.
  const struct {
    const char* name;
    bool won, combo, period;
    int balance;
    const char* tag;
  } cases[] = {
      {"won, no extras", true, false, false, 40, ""},
      {"won with the combo", true, true, false, 40 + 80, "X3"},
      {"won with the combo in a double period", true, true, true, 40 + 200, "X6"},
      {"won in a double period", true, false, true, 40 + 40, "X2"},
      {"lost with both", false, true, true, 40, ""},
  };
  for (const auto& c : cases) {
    GameDatas::SetCoinEvent1(0);
    Board_Endgame::countCoinEvent() = 40;
    Board_Endgame::victory() = c.won;
    Board_EventSeasonPass::SetBuyCombo(c.combo);
    // An end time one hour ahead makes the double period run while the board opens.
    PlayerPreferences::SetString(Board_EventSeasonPass::KeyDoubleEnd,
                                 c.period ? ToDateText(DateTime::Now().AddSeconds(3600)) : "");
    Board_Endgame& shown = engine::GameObject::Create("Board_Endgame").AddComponent<Board_Endgame>();
    shown.OpenBoard();
    EXPECT_EQ(GameDatas::CoinEvent1(), c.balance) << c.name;
    EXPECT_EQ(shown.eventCoinsTag(), c.tag) << c.name;
  }
}

TEST_F(ResultsBoard, AWonStageAddsTheChosenBenefitWhileItsClockRuns) {
  Board_Endgame::victory() = true;
  // The benefit needs a running clock and a chosen kind; the multiplier then scales its amount.
  Board_WinnerBenefits::AddTimeCoins(600);
  Board_WinnerBenefits::SetIndexBenefit(0);
  Board_WinnerBenefits::SetMultipleBenefit(3);
  board->OpenBoard();
  // The fixture's record already has 3 stars, so no star mission adds a gift and the benefit is
  // the single cell.
  ASSERT_EQ(board->gifts().size(), 1u);
  EXPECT_EQ(board->gifts()[0].index, Shop_Pack::Gcoins);
  // 120 * 200 / 100 is 240, and the multiplier 3 makes it 720. With the 1000 at the start and the
  // 120 picked up, the wallet ends at 1840.
  EXPECT_EQ(board->gifts()[0].value, 120 * 200 * 3 / 100);
  EXPECT_EQ(board->giftTags()[0], language::LanguageManager::GetText("txt_bonus"));
  EXPECT_EQ(GameDatas::Coins(), 1000 + 120 + 720);
}

TEST_F(ResultsBoard, NoBenefitIsAddedBeforeOneIsChosenOrAfterALostStage) {
  Board_WinnerBenefits::AddTimeCoins(600);
  Board_Endgame::victory() = true;
  board->OpenBoard();
  EXPECT_TRUE(board->gifts().empty()) << "a running clock without a chosen benefit adds nothing";
  Board_WinnerBenefits::SetIndexBenefit(1);
  Board_Endgame::victory() = false;
  // The first board has already saved, so the lost stage needs another one. By now the clock runs
  // and a benefit is chosen, which leaves the defeat as the one reason for an empty gift list.
  Board_Endgame& lost = engine::GameObject::Create("Board_Endgame").AddComponent<Board_Endgame>();
  lost.OpenBoard();
  EXPECT_TRUE(lost.gifts().empty());
}

TEST_F(ResultsBoard, EveryStageEndReportsItsKillsLaunchesAndTalentUsesToBothPasses) {
  using Pass = Board_BattlePassPro;
  // Slots 0 and 1 hold ship missions, slot 2 a drone mission and slot 3 a mission on a talent's
  // stat, so one stage end has to advance all four.
  SaveMission(0, 1, 10001);
  SaveMission(1, 1, 10002);
  SaveMission(2, 2, 20001);
  SaveMission(3, 3, 7);
  // Ties the first drone slot to the id of mission 2. The launch counts below are kept by slot, so
  // the 3 launches of slot 0 become 3 points for drone 20001.
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  PlayerPreferences::SetInt("TALENT_SELECTED", 2);  // stat 7
  Board_Endgame::droneSkillCount() =
      std::make_shared<Board_Endgame::DroneSkillCount>(Board_Endgame::DroneSkillCount{3, 0});
  Board_Endgame::countUseTalent() = 4;
  Board_BattlePass::SetTotalKillsCount(100);
  // A defeat is used on purpose: the passes are fed by the end of a stage, not by a win.
  Board_Endgame::victory() = false;
  board->OpenBoard();
  // 100 kills from before plus the 40 of this run.
  EXPECT_EQ(Board_BattlePass::TotalKillsCount(), 140);
  EXPECT_EQ(Pass::GetMissionInfo(0).Point, 40);
  EXPECT_EQ(Pass::GetMissionInfo(1).Point, 40) << "both ship slots take the whole kill count";
  EXPECT_EQ(Pass::GetMissionInfo(2).Point, 3);
  EXPECT_EQ(Pass::GetMissionInfo(3).Point, 4);
}

TEST_F(ResultsBoard, AWonCampaignStageCountsOnceForTheDailyStageQuest) {
  struct Case {
    const char* name;
    PlayMode mode;
    bool branch;
    bool victory;
    // The list keeps order and repeats, so a quest reported twice fails just as a wrong one does.
    std::vector<int> reported;  // quest ids, in order
  } cases[] = {
      {"a won main stage", PlayMode::Normal, false, true, {5}},
      {"a won branch stage", PlayMode::Normal, true, true, {5}},
      {"a lost stage", PlayMode::Normal, false, false, {}},
      {"a won boss fight reports its own quest only", PlayMode::FightBoss, false, true, {6}},
      {"a won survival run", PlayMode::Survival, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> reported;
    // The hook is set again in each row because it writes into that row's own list.
    ProgressHooks::Current().OnUpdateQuestValue = [&reported](int quest, int value) {
      EXPECT_EQ(value, 1);
      reported.push_back(quest);
    };
    GameMode::playMode() = c.mode;
    Stage_Datas::IsBranch() = c.branch;
    Board_Endgame::victory() = c.victory;
    auto& fresh = engine::GameObject::Create("Board_Endgame").AddComponent<Board_Endgame>();
    fresh.OpenBoard();
    fresh.OpenBoard();  // shown again: counted once
    EXPECT_EQ(reported, c.reported);
  }
}

TEST_F(ResultsBoard, ADefeatGrantsTheCoinsButNeverTakesStarsAwayAndIsKeptAsTheLastResult) {
  Board_Endgame::victory() = false;
  Board_Endgame::listUseItems() = nullptr;
  Board_Endgame::stageMode() = 1;
  // An earlier win with 2 stars, saved under the mode of this run, which the defeat must leave as
  // it is.
  Stage_Datas::SetStarStageMaster(3, 1, 2);
  // Both flags start at the opposite of what is expected below, so the checks pass only if the
  // board has changed them.
  Stage_Datas::SetIsNotStrongest(false);
  Stage_Datas::SetIsIgroneStrongest(true);
  board->OpenBoard();
  EXPECT_EQ(GameDatas::Coins(), 1120);
  EXPECT_EQ(Stage_Datas::GetStarStageMaster(3, 1), 2);
  EXPECT_EQ(Stage_Datas::defeatStageIndex(), 3);
  EXPECT_EQ(Stage_Datas::defeatStageMode(), 1);
  EXPECT_TRUE(Stage_Datas::IsNotStrongest());
  EXPECT_FALSE(Stage_Datas::IsIgroneStrongest());
}

TEST_F(ResultsBoard, AnArenaRunAboveTheSeasonsBestBecomesTheBestWaitingForUpload) {
  // In waiting, -1 means that no score is left to upload. A run has to be above the best: 900
  // beats 400 and fills both values, 300 leaves both as they were, and 0 does not beat 0, so a run
  // without points queues nothing.
  struct Case {
    const char* name;
    int best, waiting, run;
    int bestAfter, waitingAfter;
  } cases[] = {
      {"first run", 0, -1, 350, 350, 350},
      {"beats the best", 400, -1, 900, 900, 900},
      {"below the best", 400, -1, 300, 400, -1},
      {"below a best still waiting", 400, 400, 300, 400, 400},
      {"no points", 0, -1, 0, 0, -1},
  };
  GameMode::playMode() = PlayMode::Arena;
  for (const Case& c : cases) {
    GameDatas::SetArenaPoints(c.best);
    GameDatas::SetLastArenaPoints(c.waiting);
    Board_Endgame::arenaPoints() = c.run;
    engine::GameObject::Create(c.name).AddComponent<Board_Endgame>().OpenBoard();
    EXPECT_EQ(GameDatas::ArenaPoints(), c.bestAfter) << c.name;
    EXPECT_EQ(GameDatas::LastArenaPoints(), c.waitingAfter) << c.name;
  }
}

// A match shows only its own results under the board's title; every other mode only the run's
// lines, gifts and buttons.
TEST_F(ResultsBoard, AMatchShowsOnlyItsOwnPartAndEveryOtherModeOnlyTheOrdinaryOnes) {
  struct PartsCase {
    const char* name;
    PlayMode mode;
    bool matchShown;
    const char* title;
  };
  for (const PartsCase& c : {PartsCase{"Campaign", PlayMode::Normal, false, "txt_defeat"},
                             PartsCase{"Arena", PlayMode::Arena, false, "txt_defeat"},
                             PartsCase{"Match", PlayMode::PVP, true, "txt_finish"}}) {
    GameMode::playMode() = c.mode;
    engine::GameObject& root = engine::GameObject::Create(c.name);
    auto& results = root.AddComponent<Board_Endgame>();
    // The board's scene references are filled by hand because the object is made in code. The
    // other tests leave them unset, so OpenBoard has to work without them too.
    results.textTitle = engine::GameObject::Create("Title", &root.transform()).AddComponent<engine::TextLabel>();
    results.parentPvP = engine::GameObject::Create("PvP", &root.transform());
    results.parentResults = engine::GameObject::Create("Results", &root.transform());
    // Hidden at first, so the match row passes only if OpenBoard turns this part on.
    results.parentPvP->SetActive(false);
    results.OpenBoard();
    EXPECT_EQ(results.parentPvP->activeSelf(), c.matchShown) << c.name;
    EXPECT_EQ(results.parentResults->activeSelf(), !c.matchShown) << c.name;
    EXPECT_EQ(results.textTitle->text(), language::LanguageManager::GetText(c.title)) << c.name;
  }
}

struct LandingCase {
  const char* name;
  PlayMode mode;
  bool victory;
  int stage, zonesUnlocked;
  // True when the player goes on from the results, false when the stage is to be replayed; it
  // matters at the end of a zone.
  bool isContinue;
  BoardID board;
};

// ResultsBoard already derives from testing::Test. WithParamInterface adds just the parameter,
// while TestWithParam would bring in a second Test base.
class LandingBoard : public ResultsBoard, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingBoard, IsTheBoardOfTheModeJustPlayed) {
  const LandingCase& c = GetParam();
  GameMode::playMode() = c.mode;
  Board_Endgame::victory() = c.victory;
  Board_Endgame::stageIndex() = c.stage;
  Stage_Datas::SetZoneUnlocked(c.zonesUnlocked);
  EXPECT_EQ(Board_Endgame::LandingBoard(c.isContinue), c.board);
}

// Stage indices start at 0, so stages 9 and 49 each end a zone of ten. Going on after winning
// stage 9 leads to the maps, but a replay or a defeat stays on the stage board, and so does stage
// 49, the end of the last zone.
INSTANTIATE_TEST_SUITE_P(
    Modes, LandingBoard,
    ::testing::Values(LandingCase{"CampaignContinue", PlayMode::Normal, true, 3, 0, true, BoardID::BoardStage},
                      LandingCase{"CampaignReplay", PlayMode::Normal, true, 9, 0, false, BoardID::BoardStage},
                      LandingCase{"ZoneEndContinue", PlayMode::Normal, true, 9, 0, true, BoardID::BoardMaps},
                      LandingCase{"ZoneEndLost", PlayMode::Normal, false, 9, 0, true, BoardID::BoardStage},
                      LandingCase{"LastZoneEnd", PlayMode::Normal, true, 49, 4, true, BoardID::BoardStage},
                      LandingCase{"BossFight", PlayMode::FightBoss, true, 0, 0, true, BoardID::BoardFightBoss},
                      LandingCase{"Challenge", PlayMode::Challange, false, 0, 0, true, BoardID::BoardChallange},
                      LandingCase{"Survival", PlayMode::Survival, false, 0, 0, false, BoardID::BoardSurvival},
                      LandingCase{"Arena", PlayMode::Arena, true, 0, 0, true, BoardID::BoardArena},
                      LandingCase{"Match", PlayMode::PVP, true, 0, 0, true, BoardID::BoardPvP}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  // Serves as the tutorial step and as the stage played, since the first tutorial stages share
  // their number with the step.
  int tutorialStep;
  bool victory;
  ScenesManager::Scene next;
  int stepAfter;
};

class LeavingResults : public ResultsBoard, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingResults, GoesHomeButAWonFirstTutorialStageGoesStraightOn) {
  const LeaveCase& c = GetParam();
  Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(c.tutorialStep);
  Board_Endgame::stageIndex() = c.tutorialStep;
  Stage_Datas::StageCurrent() = c.tutorialStep;
  Board_Endgame::victory() = c.victory;
  // The board was never opened here, so the change of the tutorial step must come from the button
  // itself: 0 becomes 1 after a win and stays 0 after a defeat.
  board->OnPressedButtonContinue();
  EXPECT_EQ(ScenesManager::Current(), c.next);
  EXPECT_EQ(Astrapod::Gameplay::GP_Tutorials::IndexTutorial(), c.stepAfter);
  EXPECT_TRUE(Stage_Datas::IsContinue());
  // The stage moves on together with the step only when the next stage starts at once, so the
  // other rows do not check it.
  if (c.next == ScenesManager::Scene::Game) {
    EXPECT_EQ(Stage_Datas::StageCurrent(), c.stepAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, LeavingResults,
                         ::testing::Values(LeaveCase{"FirstStageWon", 0, true, ScenesManager::Scene::Game, 1},
                                           LeaveCase{"SecondStageWon", 1, true, ScenesManager::Scene::Home, 2},
                                           LeaveCase{"FirstStageLost", 0, false, ScenesManager::Scene::Home, 0},
                                           LeaveCase{"PastTheTutorial", 6, true, ScenesManager::Scene::Home, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct GiftCase {
  const char* name;
  Bonus bonus;
  int coins, gems, energy;  // the balances after the box is finished
};

// gtest finds this by argument lookup and prints the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const GiftCase& c, std::ostream* out) { *out << c.name; }

class GiftBox : public ::testing::TestWithParam<GiftCase> {
 protected:
  engine::testing::HeadlessEngine headless;
};

TEST_P(GiftBox, FinishedCreditsItsBonusOnceByKind) {
  GameDatas::SetCoins(100);
  GameDatas::SetGems(10);
  GameDatas::SetEnergy(5);
  auto& box = engine::GameObject::Create("Gift").AddComponent<Gift_Behaviour>();
  // The box has no scene references here, so SetBonus must skip the icon and the label and still
  // store the bonus.
  box.SetBonus(engine::Sprite{}, GetParam().bonus);
  box.SkipUnbox();
  box.SkipUnbox();  // finished already
  // Starting from 100, 10 and 5, a row changes one balance at most: 250 coins give 350, and the
  // second SkipUnbox must not make it 600. The device changes none, yet its box still ends up
  // collected.
  EXPECT_EQ(GameDatas::Coins(), GetParam().coins);
  EXPECT_EQ(GameDatas::Gems(), GetParam().gems);
  EXPECT_EQ(GameDatas::Energy(), GetParam().energy);
  EXPECT_TRUE(box.collected());
}

INSTANTIATE_TEST_SUITE_P(Kinds, GiftBox,
                         ::testing::Values(GiftCase{"Coins", {BonusType::Coin, 250, false}, 350, 10, 5},
                                           GiftCase{"Gems", {BonusType::Gem, 3, true}, 100, 13, 5},
                                           GiftCase{"Energy", {BonusType::Energy, 20, false}, 100, 10, 25},
                                           GiftCase{"Device", {BonusType::Device, 1, false}, 100, 10, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
