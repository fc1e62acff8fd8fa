// The arena board over the embedded database and a league that answers as the test says: the
// opening's arena-only checks, the room's zones and line, the season's result by level and
// place, and a run's price.
#include "game/arena/board/Board_Arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "game/arena/board/ArenaTemplates.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

using language::LanguageManager;

// A home-like scene with the arena board, a signed-in player, the arena open and a league whose
// status check answers `profile` and whose room holds `entries`.
struct ArenaRun : OnlineTestWorld {
  // The order matters: the templates must be registered before the board is made, the league's
  // calls are replaced before any test opens the board, and the sign-in is finished before `uid`
  // is read.
  ArenaRun() {
    RegisterHomeTemplates();
    RegisterOnlineTemplates();
    RegisterRankTemplates();
    RegisterArenaTemplates();
    ServiceManager::Create();
    DataUser::SetUserName("Ann");
    Put(ArenaPaths::IsOpen(), "1");
    Put("GameConfig", R"({"LastestVersionCode":236})");
    board = engine::Instantiate(*engine::Resources::Load(Board_Arena::kTemplate))->GetComponent<Board_Arena>();
    // Answers within the call itself, so the opening's clock check needs no waiting.
    board->clock = [](auto answer) { answer(DateTime::UtcNow()); };
    // Answers at once with whatever the test has put in the fields by then. No profile gives
    // status -1, a player without a place.
    board->league.checkLogInRank = [this](engine::Component&, std::string, std::string,
                                          ArenaBoardLeague::StatusAnswer answer) {
      ++statusChecks;
      answer(profile ? profile->status : -1, profile, count);
    };
    board->league.getRankList = [this](engine::Component&, ArenaUserProfile, ArenaBoardLeague::ListAnswer answer) {
      answer(entries);
    };
    // Never answers, so the season clock does not start and no summary can cover the view a test
    // looks at.
    board->league.getTimeSpan = [](engine::Component&, int, std::function<void(DateTime)>) {};
    board->league.resetUserStatus = [this](engine::Component&, ArenaUserProfile held, int,
                                           ArenaBoardLeague::ResetAnswer answer) {
      // The place is cleared as a claimed one would be, so the board goes on to the view behind
      // the result instead of showing the result again.
      held.status = -1;
      held.arenaRank = movedTo;
      // The old value is copied before the reset because the answer runs inside this call: a
      // failure starts the next status check, which can reach this function again and must then
      // find `stored` true.
      const bool ok = stored;
      stored = true;  // a failed store is tried again by the next status check
      answer(held, ok);
    };
    engine.Frames(2);
    auto done = std::make_shared<bool>(false);
    // The flag only says that the sign-in has ended; its outcome is not looked at. It is shared
    // because the callback may run frames later.
    FirebaseAuthManager::Instance()->SignInWithGooglePlayGames([done](bool) { *done = true; });
    RunUntil([done] { return *done; });
    uid = FirebaseAuthManager::Instance()->user->uid;
  }
  // A room of `n` entries, best first; the player at `mine` (none when -1).
  void Room(int n, int mine) {
    // The scores fall by one from 1000, so the order of the list is the ranking. Room(3, 1) holds
    // p0, the player and p2 with 1000, 999 and 998.
    entries.clear();
    for (int i = 0; i < n; ++i)
      entries.emplace_back(i == mine ? uid : "p" + std::to_string(i), "P" + std::to_string(i), 0, 10001, 10002,
                           1000 - i);
  }
  // Runs until the opening reaches one of its possible ends, a view, a result or a notice. It does
  // not say which, so each test has to check that itself.
  void Open() {
    board->OpenBoard();
    RunUntil([this] {
      return board->parentOffline->activeSelf() || board->parentOnline->activeSelf() ||
             board->parentRewards->gameObject().activeSelf() ||
             board->popupNotEnoughNumber->gameObject().activeSelf() ||
             board->popupCheatForceExit->gameObject().activeSelf() ||
             board->popupNoInternet->gameObject().activeSelf() || board->popupMaintanance->gameObject().activeSelf() ||
             board->popupErrorForceExit->gameObject().activeSelf();
    });
  }
  // The index is 0-based and the row must already exist, so call it only after a room has been
  // shown.
  float RowY(int index) const { return board->parentRanks->GetChild(index)->localPosition().y; }

  Board_Arena* board = nullptr;
  std::string uid;
  // Left empty, it stands for a player who is in no room.
  std::optional<ArenaUserProfile> profile;
  std::vector<ArenaUserStruct> entries;
  // A `count` of 0 is the value the board treats as a full room, so tests of small rooms must set
  // it.
  int count = 0, movedTo = 0, statusChecks = 0;
  bool stored = true;
};

TEST(BoardArenaTest, StoredPointsAtTheCheatCapAreClearedAndTheBoardIsLeft) {
  // The cap itself and the value just under it pin down the comparison: reaching the cap already
  // counts.
  for (const int points : {GameDatas::maxCheat, GameDatas::maxCheat - 1}) {
    SCOPED_TRACE(points);
    ArenaRun run;
    GameDatas::SetArenaPoints(points);
    run.Open();
    const bool cheat = points >= GameDatas::maxCheat;
    EXPECT_EQ(run.board->popupCheatForceExit->gameObject().activeSelf(), cheat);
    EXPECT_EQ(GameDatas::ArenaPoints(), cheat ? 0 : points);
    // No profile is set, so an opening that gets past the points check ends in the unranked view.
    EXPECT_EQ(run.board->parentOffline->activeSelf(), !cheat) << "past the check the unranked view shows";
  }
}

TEST(BoardArenaTest, WhileTheCoverWaitsItSaysWhatForAndTheBackKeyLeaves) {
  ArenaRun run;
  // Dropping the answer holds the opening under its cover, which is the state this test is about.
  run.board->league.checkLogInRank = [](engine::Component&, std::string, std::string, ArenaBoardLeague::StatusAnswer) {
  };  // never answers
  // The board is opened directly because Open would wait for an end that never comes here.
  run.board->OpenBoard();
  run.engine.Frames(60);
  ASSERT_TRUE(run.board->rankLoading->activeSelf());
  EXPECT_EQ(run.board->rankLoading->transform().Find("Waiting")->gameObject().GetComponent<engine::TextLabel>()->text(),
            LanguageManager::GetText("txt_rank_connecting"));
  EXPECT_TRUE(run.board->btnForceBack->activeInHierarchy());
  BoardID opened = BoardID::None;
  // The listener writes to a local of this test, so `opened` is declared before it and still
  // exists when Escape posts the event.
  Observer::EventCallback<BoardEvent> listener([&opened](const BoardEvent& event) { opened = event.id; });
  Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard, listener);
  run.board->Escape();
  EXPECT_EQ(opened, Board_Arena::backBoard()) << "the back key leaves as Back does, cover or not";
}

TEST(BoardArenaTest, TheOpenSwitchClosedOrMissingShowsItsOwnNotice) {
  // "0" is a switch that is present and closed, "null" one that is missing from the database. The
  // first must show the maintenance notice, the second the error notice.
  for (const char* value : {"0", "null"}) {
    SCOPED_TRACE(value);
    ArenaRun run;
    run.Put(ArenaPaths::IsOpen(), value);
    run.Open();
    const bool closed = std::string(value) == "0";
    EXPECT_EQ(run.board->popupMaintanance->gameObject().activeSelf(), closed);
    EXPECT_EQ(run.board->popupErrorForceExit->gameObject().activeSelf(), !closed);
    // 25 is the value in force before any configuration is applied. Rooms opened in the other
    // tests work with a minimum of 10.
    EXPECT_EQ(ArenaManager::MinUserCount(), 25) << "the settings apply only once the arena is found open";
  }
}

TEST(BoardArenaTest, TheRoomMarksItsZonesOnlyWhereTheyApply) {
  // Each case removes a zone for its own reason: level 0 cannot fall, level 9 cannot rise, 45
  // entries leave nobody below the limit of 45, and 9 entries are too few for either. Only level 3
  // with 50 entries shows both.
  const struct {
    const char* name;
    int level, entries;
    int upAfter, dropAfter;  // rows followed by a tab's gap, 0 for none
  } cases[] = {
      {"level 0, 30 entries", 0, 30, 20, 0}, {"level 9, 50 entries", 9, 50, 0, 45},
      {"level 3, 45 entries", 3, 45, 10, 0}, {"level 3, 50 entries", 3, 50, 10, 45},
      {"level 3, 9 entries", 3, 9, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaRun run;
    // The last argument is the place reached. 0 means no result is waiting, so the board goes on
    // to the room, number 4 in the line checked below.
    run.profile = ArenaUserProfile(run.uid, 100, c.level, 4, 2, 0);
    run.Room(c.entries, 0);
    run.Open();
    ASSERT_TRUE(run.board->parentOnline->activeSelf());
    EXPECT_EQ(run.board->tabRankUp->gameObject().activeSelf(), c.upAfter > 0);
    EXPECT_EQ(run.board->tabRankDrop->gameObject().activeSelf(), c.dropAfter > 0);
    // `row` is 1-based like the limits, so the step measured is the one from that row to the next.
    // Checking every step also catches a gap left without a tab.
    for (int row = 1; row < c.entries; ++row) {
      const bool gap = row == c.upAfter || row == c.dropAfter;
      EXPECT_NEAR(run.RowY(row - 1) - run.RowY(row), gap ? 2.5f : 1.5f, 1e-4f) << "after row " << row;
    }
    // Only the case with 9 entries is under the minimum of 10, which is why its text can be
    // written out in full.
    const std::string fill = c.entries < 10
                                 ? " ( <color=red>9/10<sprite=14></color> ) "
                                 : " ( <color=green>" + std::to_string(c.entries) + "/10<sprite=14></color> )";
    EXPECT_EQ(run.board->textRoom->text(), LanguageManager::GetText("txt_room") + ": 4" + fill);
  }
}

TEST(BoardArenaTest, TheSeasonsResultMovesByPlaceAndPaysThePrizeOnceStored) {
  // The cases cover both limits and both ends of the levels. Place 46 is run at level 0 and level
  // 1 to show that only the second falls, and the last case has a count of 0, which must not block
  // the rise.
  const struct {
    const char* name;
    int level, place, count;
    const char* headline;
    int medals, gems;
  } cases[] = {
      {"place 7 of 30 at level 0 rises", 0, 7, 30, "txt_arena_verygood", 200, 80},
      {"place 1 at level 9 stays", 9, 1, 30, "txt_arena_good", 5000, 1000},
      {"place 46 at level 0 stays", 0, 46, 50, "txt_arena_good", 60, 20},
      {"place 46 at level 1 falls", 1, 46, 50, "txt_arena_bad", 70, 20},
      {"place 3 at level 4 rises", 4, 3, 0, "txt_arena_verygood", 700, 240},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArenaRun run;
    // Starting from 10 rather than 0 shows that the prize is added to the balance and does not
    // replace it.
    GameDatas::SetArenaMedal(10);
    GameDatas::SetGems(0);
    GameDatas::SetArenaPoints(500);
    // The place goes into the status field, which is what makes the board open the result.
    // `movedTo` stays 0 in every case, so the amounts also prove that the prize comes from the
    // level held before the move.
    run.profile = ArenaUserProfile(run.uid, 100, c.level, 4, 2, c.place);
    run.count = c.count;
    run.Open();
    ASSERT_TRUE(run.board->parentRewards->gameObject().activeSelf());
    EXPECT_EQ(run.board->textRankCongratulations->text(), LanguageManager::GetText(c.headline));
    EXPECT_EQ(GameDatas::ArenaMedal(), 10 + c.medals);
    EXPECT_EQ(GameDatas::Gems(), c.gems);
    EXPECT_EQ(GameDatas::ArenaPoints(), 0);
    EXPECT_TRUE(run.board->parentOffline->activeSelf()) << "the unranked view behind the result";
  }
}

TEST(BoardArenaTest, ASmallRoomsResultWaitsForItsNoticeAndAnUnstoredProfileIsAskedAgain) {
  {
    ArenaRun run;
    GameDatas::SetArenaMedal(0);
    run.profile = ArenaUserProfile(run.uid, 100, 3, 4, 2, 1);
    // Three players are under the minimum, so the result must wait behind the notice.
    run.count = 3;
    run.Open();
    ASSERT_TRUE(run.board->popupNotEnoughNumber->gameObject().activeSelf());
    EXPECT_EQ(GameDatas::ArenaMedal(), 0) << "nothing paid before the notice is confirmed";
    // Confirming is what runs OpenResult, so the prize is paid from here on.
    run.board->popupNotEnoughNumber->OnPressedButtonConfirm();
    run.RunUntil([&] { return run.board->parentRewards->gameObject().activeSelf(); });
    // The full prize for first place at level 3: a small room blocks the change of level, not the
    // payment.
    EXPECT_EQ(GameDatas::ArenaMedal(), 1250);
  }
  {
    ArenaRun run;
    GameDatas::SetArenaMedal(0);
    run.profile = ArenaUserProfile(run.uid, 100, 3, 4, 2, 1);
    run.count = 30;
    // Only the first store fails; the fake turns the flag back to true by itself.
    run.stored = false;
    run.Open();
    EXPECT_EQ(run.statusChecks, 2) << "the whole status check again";
    // Paying on the failed try as well would give 2500.
    EXPECT_EQ(GameDatas::ArenaMedal(), 1250) << "paid once, after the profile was stored";
  }
}

TEST(BoardArenaTest, ThePlayButtonShowsThePriceAndGreysWithoutEnergy) {
  ArenaRun run;
  // One less than a run costs, so the button must be grey; 15 below is exactly enough.
  GameDatas::SetEnergy(14);
  run.Open();
  ASSERT_TRUE(run.board->parentOffline->activeSelf());
  EXPECT_EQ(run.board->textPlay->text(), LanguageManager::GetText("txt_fight") + " <sprite=2> 15");
  EXPECT_EQ(run.board->btnIconRenderer->material().GetFloat(engine::Material::kEffectAmount), 1.f);
  GameDatas::SetEnergy(15);
  // Called directly so that the new energy is read without opening the board again.
  run.board->CheckButtonPlayState();
  EXPECT_EQ(run.board->btnIconRenderer->material().GetFloat(engine::Material::kEffectAmount), 0.f);
}

TEST(BoardArenaTest, ANewPlayerIsPlacedWithAFreshProfileAndStoredOnlyOnceARoomIsAnswered) {
  // Room 4 stands for a successful search and -1 for one that found no room.
  for (const int answeredRoom : {4, -1}) {
    ArenaRun run;
    run.Open();
    // Each stored value is different, so a field filled from the wrong source would show in the
    // entry.
    DataUser::SetAvatarId(7);
    Player_Saved_Datas::SetPlayerUsed(0, 10003);
    Player_Saved_Datas::SetPlayerUsed(1, 10005);
    // The answer is kept instead of given at once, which lets the test look at the board while the
    // search is still open.
    std::function<void(int)> answerRoom;
    ArenaUserProfile searched;
    ArenaUserStruct entry;
    std::vector<ArenaUserProfile> storedProfiles;
    run.board->league.setUserRank = [&](engine::Component&, ArenaUserProfile profile, ArenaUserStruct placed,
                                        std::function<void(int)> answer) {
      searched = profile;
      entry = placed;
      answerRoom = std::move(answer);
    };
    std::function<void(bool)> answerStore;
    run.board->league.setUserProfile = [&](engine::Component&, ArenaUserProfile profile,
                                           std::function<void(bool)> stored) {
      storedProfiles.push_back(profile);
      answerStore = std::move(stored);
    };
    int done = 0;
    run.board->IERankSetup("u-1", "Ann", [&] { ++done; });
    ASSERT_TRUE(answerRoom);
    EXPECT_TRUE(run.board->rankLoading->activeSelf()) << "the cover shows while a room is searched";
    EXPECT_EQ(searched.id, "u-1");
    // The credit points and the score are drawn from a range, so only their bounds can be checked.
    EXPECT_GE(searched.creditPoints, 60);
    EXPECT_LE(searched.creditPoints, 100);
    EXPECT_EQ(searched.arenaRank, 0);
    // The profile carries no room until the search has answered.
    EXPECT_EQ(searched.roomIndex, -1);
    EXPECT_EQ(searched.season, 0);
    EXPECT_EQ(searched.status, 0);
    EXPECT_EQ(entry.userID, "u-1");
    EXPECT_EQ(entry.userName, "Ann");
    EXPECT_EQ(entry.avatar, 7);
    EXPECT_EQ(entry.shipUsed1, 10003);
    EXPECT_EQ(entry.shipUsed2, 10005);
    EXPECT_GE(entry.score, 1);
    EXPECT_LE(entry.score, 9);

    answerRoom(answeredRoom);
    if (answeredRoom == -1) {
      EXPECT_FALSE(run.board->rankLoading->activeSelf());
      EXPECT_TRUE(storedProfiles.empty()) << "without a room nothing is stored";
      EXPECT_EQ(done, 0);
    } else {
      ASSERT_EQ(storedProfiles.size(), 1u);
      EXPECT_EQ(storedProfiles[0].roomIndex, answeredRoom);
      // The stored profile must be the one that was searched with, not one drawn afresh.
      EXPECT_EQ(storedProfiles[0].creditPoints, searched.creditPoints);
      EXPECT_TRUE(run.board->rankLoading->activeSelf()) << "the cover stays while the profile is stored";
      EXPECT_EQ(done, 0) << "the caller is told only once the profile is stored";
      ASSERT_TRUE(answerStore);
      // Storing is the last step: only this answer lifts the cover and tells the caller.
      answerStore(true);
      EXPECT_FALSE(run.board->rankLoading->activeSelf());
      EXPECT_EQ(done, 1);
    }
  }
}

TEST(ArenaBackBoard, EveryWorldStartsWithHome) {
  {
    // The first world must end before the second begins, because the test is about a changed back
    // board not being carried over from one world to the next.
    engine::World first;
    Board_Arena::backBoard() = BoardID::BoardMaps;
  }
  engine::World second;
  EXPECT_EQ(Board_Arena::backBoard(), BoardID::BoardHome);
}

}  // namespace
