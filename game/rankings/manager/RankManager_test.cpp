/*
 * Runs the results board's ranking part against a test database with a signed-in player, a fixed
 * clock and faults set on chosen paths. Most tests put a background result in place by hand, start
 * the campaign routine and then watch the covers, the notices, the answer and the stored score.
 * The player starts with 100 points and a hand-off adds 30, so 130 means one upload, 100 means
 * none, and 160 would mean a double one.
 */
#include "game/rankings/manager/RankManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/rankings/rules/UtcMoment_test.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::database::FaultKind;

// The season that holds 18 December 2026, the day the fixture's clock gives, so the stored
// membership counts as current.
constexpr const char* kSeason = "2026-12-15-:-2026-12-22";

// A results board's ranking part for a signed-in player with a membership of this week.
class RankManagerTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  RankManagerTest() {
    ServiceManager::Create();
    Stage_Datas::SetStageTarget(30);
    Put(Board_Ranks::IsOpenPath(), "1");
    Put("GameConfig", R"({"LastestVersionCode":0})");
    engine::GameObject& root = engine::GameObject::Create("Board_Endgame");
    manager = &root.AddComponent<RankManager>();
    // Answers at once with a fixed day, so no attempt depends on the real date or on a network
    // time request.
    manager->clock = [](auto answer) { answer(Utc(2026, 12, 18)); };
    manager->loadingObject = &engine::GameObject::Create("Loading", &root.transform());
    manager->btnExitCover = &engine::GameObject::Create("ExitCover", &root.transform());
    manager->popupNoInternet = Notice(root, "NoInternet");
    manager->popupUploadFailed = Notice(root, "UploadFailed");
    engine.Frames(2);
    auto done = std::make_shared<bool>(false);
    FirebaseAuthManager::Instance()->SignInWithGooglePlayGames([done](bool) { *done = true; });
    RunUntil([done] { return *done; });
    uid = FirebaseAuthManager::Instance()->user->uid;
    // The upload takes the player's ID from here and ends without an answer if it is empty.
    DataUser::SetUserID(uid);
    // Membership and entry must name the same season, seed and room, or the upload would add to
    // another entry than the one Score reads.
    Put(Board_Ranks::UserDatasPath(uid),
        std::string(R"({"season":")") + kSeason + R"(","room":"room-000002","seed":"SeedD"})");
    Put(Entry(), R"({"userID":")" + uid + R"(","score":100})");
  }
  static engine::Ref<Popup_Notices> Notice(engine::GameObject& root, const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name, &root.transform());
    // Starts hidden, because the manager takes an active notice for one that is already open and
    // would not set it up.
    object.SetActive(false);
    return &object.AddComponent<Popup_Notices>();
  }
  std::string Entry() const { return Board_Ranks::EntryPath(kSeason, "SeedD", "room-000002", uid); }
  int Score() { return engine::database::Json::parse(StoredText(*this, Entry()))["score"].get<int>(); }
  // Stands in for the background upload: the result is set before the routine starts, since the
  // routine acts on the first value that is not Loading.
  void HandOff(RankResuft background, int points = 30) {
    RankPreload::rankResuft() = background;
    manager->StartRoutine(manager->IESetCampaignRankings(points, [this](bool stored) { answer = stored; }));
  }

  RankManager* manager = nullptr;
  std::string uid;
  // Empty means the callback was never called, which differs from an answer of false.
  std::optional<bool> answer;
};

TEST_F(RankManagerTest, ABackgroundUploadThatStoredThePointsAnswersTrueAtOnce) {
  HandOff(RankResuft::Loading);
  // While the result stays Loading the routine must keep the cover up and stay silent.
  engine.Frames(10);
  EXPECT_TRUE(manager->loadingObject->activeSelf());
  EXPECT_FALSE(answer.has_value());
  RankPreload::rankResuft() = RankResuft::Done;
  engine.Frames(2);
  EXPECT_EQ(answer, true);
  EXPECT_FALSE(manager->loadingObject->activeSelf());
  EXPECT_EQ(Score(), 100);  // stored by the background upload, not again
}

TEST_F(RankManagerTest, ADeclinedUploadKeepsTheCoverUntilTheExitControlThatShowsAfter3Seconds) {
  HandOff(RankResuft::Exit);
  // At 60 frames a second this is 1 s, well inside the 3 s for which the control is hidden.
  engine.Frames(60);
  EXPECT_FALSE(manager->btnExitCover->activeSelf());
  // 130 more frames make 190, about 3.2 s, just past the moment the control appears.
  engine.Frames(2 * 60 + 10);
  ASSERT_TRUE(manager->btnExitCover->activeSelf());
  EXPECT_TRUE(manager->loadingObject->activeSelf());
  manager->OnClickExit();
  EXPECT_FALSE(manager->loadingObject->activeSelf());
  EXPECT_FALSE(answer.has_value());
}

TEST_F(RankManagerTest, AFailedBackgroundWriteIsRepeatedInTheForegroundAndAddsThePointsOnce) {
  HandOff(RankResuft::Reload);
  RunUntil([this] { return answer.has_value(); });
  EXPECT_EQ(answer, true);
  // 100 stored plus the 30 handed over; a repeated add would give 160.
  EXPECT_EQ(Score(), 130);
  EXPECT_TRUE(RankManager::IsUpdateRankPoint());
}

TEST_F(RankManagerTest, AFailedForegroundWriteAsksAndItsConfirmTriesOnceMore) {
  // Makes access to the player's entry fail, so the first foreground attempt ends in the notice.
  faults->Set(Entry(), {FaultKind::Fail});
  HandOff(RankResuft::Reload);
  RunUntil([this] { return manager->popupUploadFailed->gameObject().activeSelf(); });
  ASSERT_TRUE(manager->popupUploadFailed->gameObject().activeSelf());
  EXPECT_FALSE(manager->loadingObject->activeSelf());
  // Cleared before the confirm, so the next attempt can succeed.
  faults->Clear(Entry());
  // Two steps, as the manager waits for the notice to close and only then looks whether it was
  // confirmed.
  manager->popupUploadFailed->OnPressedButtonConfirm();
  manager->popupUploadFailed->OffBoard();
  RunUntil([this] { return answer.has_value(); });
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Score(), 130);
}

TEST_F(RankManagerTest, AFailureWhileTheFailedNoticeIsStillOpenTriesAgainWithoutAskingTwice) {
  faults->Set(Entry(), {FaultKind::Fail});
  // Opened by hand, without callbacks from the manager: it must neither wait for this notice nor
  // set it up again, but go on trying.
  manager->popupUploadFailed->gameObject().SetActive(true);
  HandOff(RankResuft::Reload);
  RunUntil([this] { return !manager->loadingObject->activeSelf(); });  // the first attempt failed
  // Further failures in these frames must give no answer and must not bring the cover back.
  engine.Frames(30);
  EXPECT_FALSE(answer.has_value());
  EXPECT_FALSE(manager->loadingObject->activeSelf());
  faults->Clear(Entry());
  RunUntil([this] { return answer.has_value(); });
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Score(), 130);
}

TEST_F(RankManagerTest, TheForegroundUploadShowsTheRunsShipsNotTheHangarSlots) {
  // The ships 10002 and 10005 are set only in the run's setup, so finding them in the entry shows
  // where the upload took them from.
  engine::GameObject::Create("GP_Setup").AddComponent<GP_Setup>().SetIndexPlayers({10002, 10005});
  HandOff(RankResuft::Reload);
  RunUntil([this] { return answer.has_value(); });
  const auto entry = engine::database::Json::parse(StoredText(*this, Entry()));
  EXPECT_EQ(entry["shipUsed1"], 10002);
  EXPECT_EQ(entry["shipUsed2"], 10005);
}

TEST_F(RankManagerTest, WithoutNetworkTheNoticeComesBackUntil60SecondsThenNothingIsAnswered) {
  reachability->SetForced(engine::Reachability::NotReachable);
  HandOff(RankResuft::NetworkError);
  int shown = 0;
  // 70 s of frames, 10 s more than the manager waits for the network.
  for (int frame = 0; frame < 70 * 60; ++frame) {
    engine.Frames(1);
    if (!manager->popupNoInternet->gameObject().activeSelf()) continue;
    ++shown;
    // Confirming sets the 2 s pause before the next notice; closing lets the routine go on.
    manager->popupNoInternet->OnPressedButtonConfirm();
    manager->popupNoInternet->OffBoard();
  }
  // 60 s with a notice about every 2 s gives some 30, and the bounds leave room for the frames in
  // between.
  EXPECT_GT(shown, 20);  // about every 2 s
  EXPECT_LT(shown, 35);
  // The network returns after the deadline, when the routine has already ended, so the score must
  // stay at 100.
  reachability->SetForced(engine::Reachability::ViaLocalArea);
  engine.Frames(60);
  EXPECT_FALSE(answer.has_value());
  EXPECT_EQ(Score(), 100);
}

TEST_F(RankManagerTest, AfterANetworkErrorTheChecksRunAgainAndARankBanStopsTheUpload) {
  // The ban is seen only if the checks run again, which the NetworkError hand-off asks for.
  Put("ban-accounts/" + uid, R"({"LockRankMode":1})");
  HandOff(RankResuft::NetworkError);
  RunUntil([this] { return !manager->loadingObject->activeSelf(); });
  // Extra frames, so that an upload started after the cover went away would show in the score.
  engine.Frames(30);
  EXPECT_FALSE(manager->loadingObject->activeSelf());
  EXPECT_FALSE(answer.has_value());
  EXPECT_EQ(Score(), 100);
}

TEST_F(RankManagerTest, ASurvivalRunsScoreIsStoredInItsVariantsRoomAndTheCloudSaveFollows) {
  Board_Survival::type() = EndlessType::Obstacle;
  manager->StartRoutine(manager->IESetSurvivalRankings(EndlessType::Obstacle, 75));
  const std::string membership = SurvivalRanks::UserDatasPath(EndlessType::Obstacle, uid);
  // The cloud save comes after the stored score, so once it exists the membership and the entry
  // can be read.
  RunUntil([&] { return !StoredText(*this, "Data-Users/" + uid).empty(); });
  const auto record = engine::database::Json::parse(StoredText(*this, membership));
  // The room is chosen during the upload, so the path is built from the membership it wrote.
  const std::string entry = SurvivalRanks::EntryPath(EndlessType::Obstacle, record["season"].get<std::string>(),
                                                     record["room"].get<std::string>(), uid);
  EXPECT_EQ(engine::database::Json::parse(StoredText(*this, entry))["score"], 75);
  EXPECT_FALSE(StoredText(*this, "Data-Users/" + uid).empty());
}

}  // namespace
