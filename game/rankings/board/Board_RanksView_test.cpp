/*
 * Plays the rankings board from end to end against a test world with a fixed clock, a seeded
 * database and forced faults. RanksRun builds the scene; a test then arranges coins, the joined
 * flag and stored records before Open, because the opening reads them as it runs. Open returns
 * once a notice, a popup or the room line shows, and the assertions look at the interface, the
 * coins and the stored membership. The last test borrows the same world for the points upload
 * after a stage.
 */
#include "game/rankings/board/Board_RanksView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/rankings/results/RankingResults.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/UtcMoment_test.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::database::FaultKind;
using Notice = engine::Ref<Popup_Notices> Board_RanksView::*;

// Season keys run from Tuesday to Tuesday. The fixed clock, 2026-12-18, falls inside this one, so
// a member holding the other key counts as belonging to a past week.
constexpr const char* kThisWeek = "2026-12-15-:-2026-12-22";
constexpr const char* kLastWeek = "2026-12-08-:-2026-12-15";

// A home-like scene with the rankings board, a games service, a fixed network clock
// (Friday 2026-12-18) and an open ranking.
struct RanksRun : OnlineTestWorld {
  // The templates are registered before the board is loaded from its own. Passing false leaves out
  // the games service, which is how the failed sign-in is produced.
  explicit RanksRun(bool gamesService = true) {
    RegisterHomeTemplates();
    RegisterOnlineTemplates();
    RegisterRankTemplates();
    if (gamesService) ServiceManager::Create();
    Stage_Datas::SetStageTarget(30);  // SeedD, joining costs 2000
    DataUser::SetUserName("Ann");
    Put(Board_Ranks::IsOpenPath(), "1");
    Put("GameConfig", R"({"LastestVersionCode":236})");
    board = engine::Instantiate(*engine::Resources::Load(Board_RanksView::kTemplate))->GetComponent<Board_RanksView>();
    // Answers at once with the same moment, so the season never depends on the day the tests run.
    board->clock = [](auto answer) { answer(Utc(2026, 12, 18)); };
    Board_Ranks::exitEvent() = [this] { ++backs; };
    engine.Frames(2);
  }
  // Signs the player in ahead, as an earlier board would have: the account id.
  std::string SignIn() {
    // Shared between the sign-in callback and the polling lambda, so both see the same flag while
    // frames run.
    auto done = std::make_shared<bool>(false);
    FirebaseAuthManager::Instance()->SignInWithGooglePlayGames([done](bool) { *done = true; });
    RunUntil([done] { return *done; });
    return FirebaseAuthManager::Instance()->user->uid;
  }
  void Open() {
    board->OpenBoard();
    // HideAll empties textTimer, so text in it means the opening got as far as the room line. The
    // other way to end is a notice or popup, which keeps a failing case from waiting for a room
    // that never comes.
    RunUntil([this] { return Shown() || !board->textTimer->text().empty(); });
  }
  // A notice or popup of the board that shows.
  bool Shown() const {
    // The pointers to members let one loop cover the board's own notices. The join and summary
    // popups, the shared notice and the clock notice are reached in other ways and are tested
    // after it.
    for (Notice notice :
         std::initializer_list<Notice>{&Board_RanksView::popupErrorForceExit, &Board_RanksView::popupRequiredUpdate,
                                       &Board_RanksView::popupNoInternet, &Board_RanksView::popupMaintanance,
                                       &Board_RanksView::popupBan, &Board_RanksView::popupNoPoints})
      if ((board->*notice)->gameObject().activeSelf()) return true;
    return board->popupJoinRankings->gameObject().activeSelf() ||
           board->popupSummaryRewards->gameObject().activeSelf() ||
           (Popup_Notices::Shared() && Popup_Notices::Shared()->gameObject().activeSelf()) || CheatNoticeShown();
  }
  // The clock notice is no member of the board, so it is looked up by name under it; before it has
  // been created, Find yields null and the answer is false.
  bool CheatNoticeShown() const {
    const engine::Transform* notice = board->transform().Find("Popup_CheatTime");
    return notice && notice->gameObject().activeSelf();
  }
  // Writes only the membership, not an entry in the room. A test that wants the player on the list
  // has to call Entry as well.
  void Member(const std::string& uid, const char* season, const char* seed, const char* room) {
    Put(Board_Ranks::UserDatasPath(uid),
        std::string(R"({"season":")") + season + R"(","room":")" + room + R"(","seed":")" + seed + R"("})");
  }
  // The room and season must match those given to Member, or the board reads a different list and
  // does not find this score.
  void Entry(const char* season, const char* seed, const char* room, const std::string& uid, int score) {
    Put(Board_Ranks::EntryPath(season, seed, room, uid),
        R"({"userID":")" + uid + R"(","userName":"P)" + uid +
            R"(","avatar":0,"shipUsed1":10001,"shipUsed2":-1,"score":)" + std::to_string(score) + "}");
  }

  Board_RanksView* board = nullptr;
  int backs = 0;
};

// Each case spoils one check and leaves the others passing, so the notice that shows can be traced
// to that check alone. Two cases expect no notice from the table: the clock case, tested apart,
// and the arena ban, which must not close the rankings.
TEST(BoardRanksTest, EachFailedCheckShowsItsNoticeAndAPassedOneShowsTheRoom) {
  const struct {
    const char* name;
    bool gamesService;
    std::function<void(RanksRun&)> arrange;
    Notice shown;  // nullptr: the room shows
  } cases[] = {
      {"clock set back", true,
       [](RanksRun&) { PlayerPreferences::SetString("LogInDays", ToDateText(DateTime::Now().AddSeconds(3 * 86400))); },
       nullptr},
      {"offline", true, [](RanksRun& run) { run.reachability->SetForced(engine::Reachability::NotReachable); },
       &Board_RanksView::popupNoInternet},
      {"switch unreadable", true, [](RanksRun& run) { run.client->Ref(Board_Ranks::IsOpenPath()).Remove(); },
       &Board_RanksView::popupErrorForceExit},
      {"switch 0", true, [](RanksRun& run) { run.Put(Board_Ranks::IsOpenPath(), "0"); },
       &Board_RanksView::popupMaintanance},
      {"newer version", true, [](RanksRun& run) { run.Put("GameConfig", R"({"LastestVersionCode":999})"); },
       &Board_RanksView::popupRequiredUpdate},
      {"configuration unreadable", true, [](RanksRun& run) { run.client->Ref("GameConfig").Remove(); },
       &Board_RanksView::popupErrorForceExit},
      {"sign-in failed", false, [](RanksRun&) {}, &Board_RanksView::popupErrorForceExit},
      {"ranks banned", true,
       [](RanksRun& run) {
         // SignIn runs inside the arrangement because the ban record is stored under the account
         // id, which is known only after signing in.
         run.Put("ban-accounts/" + run.SignIn(), R"({"LockBackupAndRestore":0,"LockArenaMode":0,"LockRankMode":1})");
       },
       &Board_RanksView::popupBan},
      {"cloud save banned", true,
       [](RanksRun& run) { run.Put("ban-accounts/" + run.SignIn(), R"({"LockBackupAndRestore":1})"); },
       &Board_RanksView::popupBan},
      {"arena banned only", true,
       [](RanksRun& run) { run.Put("ban-accounts/" + run.SignIn(), R"({"LockArenaMode":1})"); }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RanksRun run(c.gamesService);
    // Marks the player as joined; otherwise Refresh would stop at the join popup before any access
    // check ran.
    Board_Ranks::SetRequestAccess(1);
    c.arrange(run);
    run.Open();
    // This case carries nullptr although a notice is expected, since the clock notice has no
    // member pointer. It is picked out by name, so renaming the case means changing this
    // comparison too.
    if (std::string(c.name) == "clock set back") {
      EXPECT_TRUE(run.CheatNoticeShown());
      continue;
    }
    if (c.shown) {
      EXPECT_TRUE((run.board->*c.shown)->gameObject().activeSelf());
      continue;
    }
    // Seated with 0 points in the first room of the week, alone in it.
    EXPECT_EQ(run.board->textTimer->text(), "RID 1: <color=green>1/20<sprite=14></color>");
    // Read only after Open, because in most cases the opening itself signs the player in.
    const std::string uid = DataUser::userID().value_or("");
    // Compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(StoredText(run, Board_Ranks::UserDatasPath(uid)),
              std::string(R"({"room":"room-000001","season":")") + kThisWeek + R"(","seed":"SeedD"})");
    EXPECT_FALSE(run.board->rankLoading->activeSelf());
  }
}

// Covers both sides of the price of 2000, then a second opening in the same week.
TEST(BoardRanksTest, JoiningTakesThePriceOnceAndTooFewCoinsKeepThePopupOpen) {
  RanksRun run;
  // One coin short of the price: Join must return before it touches the balance or hides the
  // popup.
  GameDatas::SetCoins(1999);
  run.Open();
  ASSERT_TRUE(run.board->popupJoinRankings->gameObject().activeSelf());
  run.board->popupJoinRankings->OnPressedButtonConfirm();
  run.engine.Frames(2);
  EXPECT_TRUE(Popup_Notices::Shared()->gameObject().activeSelf());
  EXPECT_TRUE(run.board->popupJoinRankings->gameObject().activeSelf());
  EXPECT_EQ(GameDatas::Coins(), 1999);
  // Shown counts the shared notice, so leaving it open could end the later wait in Open before the
  // board is ready.
  Popup_Notices::Shared()->OnPressedButtonExit();
  run.engine.Frames(2);

  GameDatas::SetCoins(2000);
  run.board->popupJoinRankings->OnPressedButtonConfirm();
  run.RunUntil([&] { return !run.board->textTimer->text().empty(); });
  EXPECT_EQ(GameDatas::Coins(), 0);
  EXPECT_TRUE(Board_Ranks::RequestAccess());
  EXPECT_FALSE(run.board->popupJoinRankings->gameObject().activeSelf());

  // Reopened in the same week: straight to the room.
  run.board->CloseBoard();
  // Emptied by hand so that the line left by the first opening cannot satisfy the wait in Open.
  run.board->textTimer->SetText("");
  run.Open();
  EXPECT_FALSE(run.board->popupJoinRankings->gameObject().activeSelf());
  EXPECT_EQ(run.board->textTimer->text(), "RID 1: <color=green>1/20<sprite=14></color>");
}

// The player is a member of the room but has no entry in it, so the board has to add a row of its
// own making below the stored ones.
TEST(BoardRanksTest, TheRoomListsEveryEntryBestFirstWithTheClassHeadersBetween) {
  RanksRun run;
  Board_Ranks::SetRequestAccess(1);
  const std::string uid = run.SignIn();
  run.Member(uid, kThisWeek, "SeedD", "room-000003");
  // Scores rise with the index, from 100 for p0 to 600 for p5, the reverse of the expected order.
  // A list left in stored order would fail.
  for (int i = 0; i < 6; ++i) run.Entry(kThisWeek, "SeedD", "room-000003", "p" + std::to_string(i), 100 * (i + 1));
  run.Open();
  // The count covers the six stored entries; the player's provisional row is not among them.
  EXPECT_EQ(run.board->textTimer->text(), "RID 3: <color=green>6/20<sprite=14></color>");
  // Six others, then the player's own provisional row below them.
  const engine::Transform& rows = *run.board->parentRanks;
  // A lower bound, since the parent may hold more rows than the list uses.
  ASSERT_GE(rows.childCount(), 7);
  const auto* first = rows.GetChild(0)->gameObject().GetComponent<Rankings::ItemRank>();
  EXPECT_EQ(first->id, "p5");
  EXPECT_EQ(first->textPoints->text(), "600");
  const auto* mine = rows.GetChild(6)->gameObject().GetComponent<Rankings::ItemRank>();
  EXPECT_EQ(mine->id, uid);
  EXPECT_EQ(mine->textRankNum->text(), "7");
  // Headers before places 1, 2, 4 and 7, each a row apart.
  const float place1 = rows.GetChild(0)->localPosition().y, place7 = rows.GetChild(6)->localPosition().y;
  // The first header takes the top slot at -1 and pushes place 1 down by one row height of 1.5, to
  // -2.5. Above place 7 lie six rows and four headers, ten slots in all, which gives -1 - 15 =
  // -16.
  EXPECT_FLOAT_EQ(run.board->allInsertRewards[0]->transform().localPosition().y, -1);
  EXPECT_FLOAT_EQ(place1, -1 - Board_RanksView::sizeTab);
  EXPECT_FLOAT_EQ(place7, -1 - Board_RanksView::sizeTab * 10);
  // Header 3 opens the class that starts at place 7 and shows only because the player's own row
  // reaches it. No row reaches the class after it, so header 4 stays hidden.
  EXPECT_TRUE(run.board->allInsertRewards[3]->gameObject().activeSelf());
  EXPECT_FALSE(run.board->allInsertRewards[4]->gameObject().activeSelf());
  EXPECT_EQ(run.board->textSeasonTime->text(), "UTC 2026/12/15 - 2026/12/22");

  // A row opens its player's profile; an id that cannot be a key opens nothing.
  auto* tapped = rows.GetChild(0)->gameObject().GetComponent<Rankings::ItemRank>();
  // A database key cannot contain a slash or a dot, so this id must be turned down before it
  // becomes part of a path.
  tapped->id = "../GameConfig";
  tapped->OnClick();
  EXPECT_FALSE(run.board->popupProfile->gameObject().activeSelf());
  tapped->id = "p5";
  tapped->OnClick();
  EXPECT_TRUE(run.board->popupProfile->gameObject().activeSelf());
  EXPECT_EQ(run.board->popupProfile->idTest, "p5");
}

// The membership names last week, so opening the board settles that room first. Three cases end
// with the membership removed and the join popup showing; the unreadable room must change nothing.
TEST(BoardRanksTest, ANewWeekPaysLastWeeksPlaceOnceThenAsksToJoinAgain) {
  const struct {
    const char* name;
    // The other two players hold 500 and 200, so 900 makes place 1 and 150 makes place 3.
    int ownScore;  // -1: the room does not hold the player
    bool unreadable;
    int coinsAfter;
    bool memberAfter;
  } cases[] = {
      {"place 1 of SeedS", 900, false, 450000, false},
      {"place 3 of SeedS, class 2~3", 150, false, 360000, false},
      {"not in the room", -1, false, 0, false},
      {"room unreadable", 900, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RanksRun run;
    // Starting from 0 makes the final balance equal to the reward.
    GameDatas::SetCoins(0);
    Board_Ranks::SetRequestAccess(1);
    const std::string uid = run.SignIn();
    run.Member(uid, kLastWeek, "SeedS", "room-000002");
    run.Entry(kLastWeek, "SeedS", "room-000002", "a", 500);
    run.Entry(kLastWeek, "SeedS", "room-000002", "b", 200);
    if (c.ownScore >= 0) run.Entry(kLastWeek, "SeedS", "room-000002", uid, c.ownScore);
    // The fault sits on last week's list alone. The membership still reads, so the opening gets as
    // far as the payment and fails there.
    if (c.unreadable) run.faults->Set(Board_Ranks::UserListPath(kLastWeek, "SeedS", "room-000002"), {FaultKind::Fail});
    run.Open();
    EXPECT_EQ(GameDatas::Coins(), c.coinsAfter);
    // An empty text means the record is gone. Keeping it in the unreadable case lets a later
    // opening pay the place.
    EXPECT_EQ(StoredText(run, Board_Ranks::UserDatasPath(uid)).empty(), !c.memberAfter);
    if (c.unreadable) {
      EXPECT_TRUE(run.board->popupErrorForceExit->gameObject().activeSelf());
      // The joined flag has to survive too, or the next opening would ask for the price before
      // settling the old week.
      EXPECT_TRUE(Board_Ranks::RequestAccess());
      continue;
    }
    EXPECT_FALSE(Board_Ranks::RequestAccess());
    // With a reward, its summary is what ended Open and must be closed before the join popup is
    // looked for. Without one, the join popup is already up.
    if (c.coinsAfter > 0) {
      ASSERT_TRUE(run.board->popupSummaryRewards->gameObject().activeSelf());
      run.board->popupSummaryRewards->OnPressedButtonExit();
      run.engine.Frames(2);
    }
    EXPECT_TRUE(run.board->popupJoinRankings->gameObject().activeSelf());
  }
}

// The switch never answers, so only the opening's own limit can end the wait. Time is counted in
// frames, 60 to a second.
TEST(BoardRanksTest, AStalledCheckShowsTheBackButtonAllAlongAndTheErrorOnceAfter100) {
  RanksRun run;
  Board_Ranks::SetRequestAccess(1);
  // Far above the opening's 100 seconds, so that the database's own timeout does not end the read
  // first.
  FirebaseDatabaseManager::Instance()->timeOutSeconds = 1000;
  run.faults->Set(Board_Ranks::IsOpenPath(), {FaultKind::NeverAnswer});
  run.board->OpenBoard();
  run.engine.Frames(60);
  EXPECT_TRUE(run.board->rankLoading->activeSelf());
  EXPECT_TRUE(run.board->btnForceBack->activeInHierarchy()) << "the player may leave from the first second";
  run.engine.Frames(10 * 60);
  EXPECT_TRUE(run.board->btnForceBack->activeInHierarchy());
  // One second and then ten have run: 100 - 11 = 89.
  EXPECT_EQ(run.board->textTimeExit->text(), "89");
  // Brings the total to 101 seconds, just past the limit.
  run.engine.Frames(90 * 60);
  ASSERT_TRUE(run.board->popupErrorForceExit->gameObject().activeSelf());
  // Shown once: closed, it stays closed while the cover waits on.
  run.board->popupErrorForceExit->OnPressedButtonExit();
  // One more second under the same stalled read, enough to reveal a notice raised again on a later
  // tick.
  run.engine.Frames(60);
  EXPECT_FALSE(run.board->popupErrorForceExit->gameObject().activeSelf());
}

}  // namespace

namespace {

// The points box must wait for the upload. The two passes differ only in the preset background
// result: Done counts as stored, Exit does not.
TEST(RankResultsTest, TheResultsBoardGetsItsPointsBoxOnlyOnceThePointsAreStored) {
  for (RankResuft background : {RankResuft::Done, RankResuft::Exit}) {
    SCOPED_TRACE(static_cast<int>(background));
    RanksRun run;
    FillRankSteps();
    PlayerPreferences::SetInt("Unlock_Rankings", 1);
    Board_Ranks::SetRequestAccess(1);
    Stage_Datas::StageCurrent() = 4;
    // Uses the same arguments as the hook below, so the expected value follows the scoring rule
    // instead of repeating a number. The check above zero makes sure there are points to store.
    const int points = RankPreload::RunPoints(40, 40);
    ASSERT_GT(points, 0);
    RankPreload::rankResuft() = background;
    auto& results = engine::GameObject::Create("Board_Endgame").AddComponent<engine::Component>();
    // Empty until the callback runs, which tells a box that was never requested from one showing
    // 0.
    std::optional<int> boxed;
    RankingResults::Hooks().setCampaignRankings(results, 40, 40, [&boxed](int shown) { boxed = shown; });
    run.engine.Frames(10);
    const RankManager* manager = results.gameObject().GetComponentInChildren<RankManager>(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->btnExitCover && manager->popupUploadFailed);
    if (background == RankResuft::Done) {
      EXPECT_EQ(boxed, points);
    } else {
      // Without stored points the callback must not have run, and the loading object still covers
      // the results.
      EXPECT_FALSE(boxed.has_value());
      EXPECT_TRUE(manager->loadingObject->activeSelf());
    }
  }
}

}  // namespace
