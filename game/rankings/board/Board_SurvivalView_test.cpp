/*
 * Plays the survival board through its openings and run starts against a prepared database and a
 * clock that stands still. SurvivalRun builds the scene, signs the player in and creates the
 * board. A test that needs a membership or a room writes it with Member() and Entries() before the
 * board opens, since the opening reads them. Open() then runs until the board reaches one of its
 * end states, and the test compares labels, gems, energy and stored data.
 */
#include "game/rankings/board/Board_SurvivalView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "game/campaign/stage_board/AdviceNotice.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/rankings/rules/UtcMoment_test.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// A season key joins its first and last day, written month-day-year. The default clock, 18
// December 2026, lies inside this week, and last week ends on the day this one begins.
constexpr const char* kThisWeek = "12-15-2026-:-12-22-2026";
constexpr const char* kLastWeek = "12-08-2026-:-12-15-2026";
constexpr const char* kRoom = "room-000004";

// A home-like scene with the survival board of a variant, a signed-in player, a network clock
// at a fixed moment and an open ranking.
struct SurvivalRun : OnlineTestWorld {
  explicit SurvivalRun(EndlessType type = EndlessType::Normal, DateTime now = Utc(2026, 12, 18)) : type(type) {
    // The templates must be registered before the board's own template is loaded by path further
    // down.
    RegisterHomeTemplates();
    RegisterOnlineTemplates();
    RegisterRankTemplates();
    AdviceNotice::Register();
    ServiceManager::Create();
    DataUser::SetUserName("Ann");
    // The open switch and the configuration are in place before the board opens, because its
    // access checks come before the membership.
    Put(SurvivalRanks::pathRoot(type) + "/is-open", "1");
    Put("GameConfig", R"({"LastestVersionCode":236})");
    const char* path =
        type == EndlessType::Obstacle ? Board_SurvivalView::kObstacleTemplate : Board_SurvivalView::kTemplate;
    board = engine::Instantiate(*engine::Resources::Load(path))->GetComponent<Board_SurvivalView>();
    // The moment is captured by value and given as the answer each time, so countdown texts can be
    // compared exactly.
    board->clock = [now](auto answer) { answer(now); };
    engine.Frames(2);
    // The flag is shared with the callback, so it stays alive for as long as the callback does,
    // even past the end of this constructor.
    auto done = std::make_shared<bool>(false);
    FirebaseAuthManager::Instance()->SignInWithGooglePlayGames([done](bool) { *done = true; });
    RunUntil([done] { return *done; });
    // Kept because the paths of the membership and of the player's own entry are built from it.
    uid = FirebaseAuthManager::Instance()->user->uid;
  }
  void Member(const char* season) {
    Put(SurvivalRanks::UserDatasPath(type, uid),
        std::string(R"({"season":")") + season + R"(","room":")" + kRoom + R"("})");
  }
  // Scores fall by one from 10000, so the index is also the place. With withMine the player takes
  // index 0 and leads the room; without it the room holds only others. A count of 0 writes
  // nothing, whatever withMine says.
  void Entries(const char* season, int count, bool withMine) {
    for (int i = 0; i < count; ++i) {
      const std::string id = withMine && i == 0 ? uid : "p" + std::to_string(i);
      Put(SurvivalRanks::EntryPath(type, season, kRoom, id),
          R"({"userID":")" + id + R"(","userName":"P","avatar":0,"shipUsed1":-1,"shipUsed2":-1,"score":)" +
              std::to_string(10000 - i) + "}");
    }
  }
  // Waits for whichever end comes first: the reward popup, the summary cover, the sign for no
  // points or a filled room line. The error popups are not among them, so a test that expects one
  // opens the board itself and waits for that popup.
  void Open() {
    board->OpenBoard();
    RunUntil([this] {
      return board->popupSummaryRewards->gameObject().activeSelf() || board->coverSummary->activeSelf() ||
             board->noPointObject->activeSelf() || !board->textRoom->text().empty();
    });
  }

  EndlessType type;
  Board_SurvivalView* board = nullptr;
  std::string uid;
};

// Three outcomes of a finished week: the leader gets 1000 gems, a member whose entry is missing
// from a filled room still gets 10, and an empty room pays nothing. The membership is removed in
// all three.
TEST(BoardSurvivalTest, LastWeeksRoomPaysGemsByPlaceOnceAfterTheMembershipIsGone) {
  const struct {
    const char* name;
    int entries;
    bool listed;
    int gems;
  } cases[] = {
      {"first of 30", 30, true, 1000},
      {"missing from a room of 30", 30, false, 10},
      {"empty room", 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps gems and stored data from leaking into the next one.
    SurvivalRun run;
    GameDatas::SetGems(0);
    run.Member(kLastWeek);
    run.Entries(kLastWeek, c.entries, c.listed);
    run.Open();
    EXPECT_EQ(GameDatas::Gems(), c.gems);
    EXPECT_EQ(StoredText(run, SurvivalRanks::UserDatasPath(run.type, run.uid)), "");
    // Without a payment there is no reward to close, so the rest applies to the paying cases only.
    if (c.gems == 0) continue;
    EXPECT_EQ(run.board->textValueRewards->text(), c.gems == 1000 ? "1,000" : "10");
    // Closing the reward finds no membership: nothing is paid twice.
    run.board->popupSummaryRewards->OnPressedButtonExit();
    run.RunUntil([&] { return run.board->noPointObject->activeSelf(); });
    EXPECT_EQ(GameDatas::Gems(), c.gems);
  }
}

// A failed read must not be taken for an empty room, which would drop the membership without
// paying. The test therefore checks the error popup, the unchanged gems and the stored membership
// together.
TEST(BoardSurvivalTest, AnUnreadableRoomOfLastWeekKeepsTheMembershipForALaterPay) {
  SurvivalRun run;
  GameDatas::SetGems(0);
  run.Member(kLastWeek);
  run.Entries(kLastWeek, 30, true);
  // The fault sits on the room's list alone, so the access checks and the membership still read
  // normally.
  run.faults->Set(SurvivalRanks::UserListPath(run.type, kLastWeek, kRoom),
                  engine::database::Fault{engine::database::FaultKind::Fail});
  run.board->OpenBoard();
  run.RunUntil([&] { return run.board->popupErrorForceExit->gameObject().activeSelf(); });
  EXPECT_TRUE(run.board->popupErrorForceExit->gameObject().activeSelf());
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_NE(StoredText(run, SurvivalRanks::UserDatasPath(run.type, run.uid)), "") << "the membership stays";

  run.faults->Clear(SurvivalRanks::UserListPath(run.type, kLastWeek, kRoom));
  // The same board is refreshed rather than built again, so the payment comes from the membership
  // that survived the failure.
  run.board->Refresh();
  run.RunUntil([&] { return run.board->popupSummaryRewards->gameObject().activeSelf(); });
  EXPECT_EQ(GameDatas::Gems(), 1000) << "a later opening pays the place";
}

// 99 and 100 stand on either side of the limit, so an error of one in the comparison would show.
TEST(BoardSurvivalTest, TheRoomLineTurnsGreenOnlyWhenTheRoomIsFull) {
  for (const int count : {99, 100}) {
    SCOPED_TRACE(count);
    SurvivalRun run;
    run.Member(kThisWeek);
    run.Entries(kThisWeek, count, true);
    run.Open();
    // The two texts differ in more than colour and count: the red one ends with a space after the
    // bracket, the green one does not.
    const std::string fill =
        count == 100 ? " ( <color=green>100/100<sprite=14></color> )" : " ( <color=red>99/100<sprite=14></color> ) ";
    EXPECT_EQ(run.board->textRoom->text(), "Room: 4" + fill);
    EXPECT_TRUE(run.board->btnPlay->activeSelf());
    // The player's entry has the highest score, 10000, so it must be the first row.
    EXPECT_EQ(run.board->parentRanks->GetChild(0)->gameObject().GetComponent<Rankings::ItemRank>()->id, run.uid);
  }
}

TEST(BoardSurvivalTest, TheSummaryHoursHideThePlayButtonAndCountDownToTheNewWeek) {
  SurvivalRun run(EndlessType::Obstacle, Utc(2026, 12, 22, 1));
  run.Member(kThisWeek);  // Tuesday 01:00 still belongs to the week that ended at midnight
  run.Open();
  EXPECT_TRUE(run.board->coverSummary->activeSelf());
  EXPECT_FALSE(run.board->btnPlay->activeSelf());
  // The countdown text is waited for on its own, as Open() can return as soon as the cover is up.
  run.RunUntil([&] { return !run.board->textSumaryTimer->text().empty(); });
  // At 01:00 one of the two summary hours has passed, which leaves one hour until 02:00.
  EXPECT_EQ(run.board->textSumaryTimer->text(), "1:00:00");
}

// The moments lie around the last full day. One day and one second before the end the text has a
// day part and stays white; at 23:59:59 the day part is gone and the text is red.
TEST(BoardSurvivalTest, TheWeekCountdownRunsToTuesdayMidnightAndTurnsRedInTheLastDay) {
  const struct {
    DateTime now;
    const char* left;  // to Tuesday 2026-12-22 00:00 UTC
    bool red;
  } cases[] = {
      {Utc(2026, 12, 18), "4:0:00:00", false},
      {Utc(2026, 12, 20, 23, 59, 59), "1:0:00:01", false},
      {Utc(2026, 12, 21, 0, 0, 1), "23:59:59", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    SurvivalRun run(EndlessType::Normal, c.now);
    run.Member(kThisWeek);
    run.Entries(kThisWeek, 3, true);
    run.Open();
    const std::string shown = language::LanguageManager::GetText("txt_end_in") + ": " + c.left;
    run.RunUntil([&] { return run.board->textTimer->text() == shown; });
    EXPECT_EQ(run.board->textTimer->text(), shown);
    EXPECT_EQ(run.board->textTimer->color() == engine::Color::white(), !c.red);
  }
}

TEST(BoardSurvivalTest, PlayCostsFifteenEnergyUnlessPremiumAndTooLittleChangesNothing) {
  SurvivalRun run;
  run.Open();
  // No membership was written, so the board ends at the sign for no points, and play can still be
  // pressed there.
  ASSERT_TRUE(run.board->noPointObject->activeSelf());
  EXPECT_EQ(run.board->textPlay->text(), "Fight <sprite=2> 15");
  // 14 is the largest amount that must be refused. The press may neither take energy, nor mark the
  // run as started, nor open the pre-fight notice.
  GameDatas::SetEnergy(14);
  run.board->OnPressedButtonPlay();
  run.engine.Frames(2);
  EXPECT_EQ(GameDatas::Energy(), 14);
  EXPECT_FALSE(run.board->isQuiting);
  EXPECT_FALSE(run.board->popupGetPower->gameObject().activeSelf());
}

// Two presses are played through. The first passes the pre-fight notice and stops at the advice,
// which is dismissed; the second passes the notice and starts the run.
TEST(BoardSurvivalTest, ThePreFightNoticeComesBeforeTheStrongerShipAdviceWhichShowsUntilDismissedOnce) {
  SurvivalRun run;
  run.Open();
  // A boss stage the player is too weak for, with coins to upgrade.
  Stage_Datas::StageCurrent() = 4;
  Stage_Datas::SetStageTarget(4);
  GameDatas::SetCoins(1000000);
  GameDatas::SetEnergy(40);
  // Checked first, because without a player who is too weak the advice would have no reason to
  // appear.
  ASSERT_TRUE(Board_Stage::IsNotStrongest());

  run.board->OnPressedButtonPlay();
  ASSERT_TRUE(run.board->popupGetPower->gameObject().activeSelf()) << "the pre-fight notice first";
  EXPECT_EQ(PlayerPreferences::GetInt("CountOpen", 0), 0) << "no advice yet";
  run.board->popupGetPower->OnPressedButtonConfirm();
  // The frames give the first popup time to close and the advice time to open.
  run.engine.Frames(30);
  EXPECT_EQ(PlayerPreferences::GetInt("CountOpen", 0), 1) << "then the advice";
  Popup_Notices* advice = AdviceNotice::Shared()->notice.get();
  ASSERT_TRUE(advice->gameObject().activeSelf());
  EXPECT_EQ(advice->textHeader->text(), language::LanguageManager::GetText("txt_getstrongest"));
  // While the advice is open the run has not started, so nothing has been paid yet.
  EXPECT_FALSE(run.board->isQuiting);
  advice->OnPressedButtonExit();
  run.engine.Frames(30);

  run.board->OnPressedButtonPlay();
  run.board->popupGetPower->OnPressedButtonConfirm();
  run.engine.Frames(30);
  EXPECT_EQ(PlayerPreferences::GetInt("CountOpen", 0), 1) << "dismissed once, not shown again";
  EXPECT_TRUE(run.board->isQuiting);
  // 40 less one price of 15: the two presses together pay once.
  EXPECT_EQ(GameDatas::Energy(), 25);
}

// Both variants share one class, so this guards the branch on endlessType that picks the report.
TEST(BoardSurvivalTest, EachVariantReportsItsOwnModeWhenARunStarts) {
  const struct {
    EndlessType type;
    const char* reported;
  } cases[] = {{EndlessType::Normal, "GAME_MODE Modes=Survival"}, {EndlessType::Obstacle, "GAME_MODE Modes=Endless"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    SurvivalRun run(c.type);
    run.Open();
    GameDatas::SetEnergy(40);
    // Capturing starts after the board has opened, so only what the start of the run writes is
    // counted.
    foundation::testing::LogCapture log;
    // This entry skips both notices and goes straight to the payment and the report.
    run.board->OnPressedButtonPlayThrowGetStrongest();
    ASSERT_TRUE(run.board->isQuiting);
    const std::vector<std::string> texts = log.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.reported), 1);
  }
}

}  // namespace
