/*
 * Runs the FirebaseManager sample against a database in a temporary directory and checks what it
 * stores. The database tests each build their own SampleRun, so no data carries over between them.
 * The sample's calls return tasks; Wait pumps the main thread until one completes, and Read then
 * fetches a node for Same to compare. KeepBest is tested directly on JSON values, without a
 * database.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/OpenBackend.h"
#include "game/devtools/dbsample/Morvix_FirebaseManager.h"

namespace {

using engine::database::Json;

// Equal whatever the order of the members.
::testing::AssertionResult Same(const Json& actual, const Json& expected) {
  // Parsing into plain nlohmann::json sorts the members of objects, which removes their order from
  // the comparison. The order of array elements still counts.
  if (nlohmann::json::parse(actual.dump()) == nlohmann::json::parse(expected.dump()))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.dump() << " is not " << expected.dump();
}

// The sample on the embedded database, as the administrative caller (no rules, nobody signed in).
struct SampleRun {
  SampleRun() {
    sample = &engine::GameObject::Create("sample").AddComponent<Morvix::FirebaseManager>();
    sample->database = &admin;
    sample->MaxScores = 3;
    // The frame runs after the fields are set, so the component's first frame already finds its
    // database.
    h.Frames(1);
  }
  template <class T>
  const engine::database::Task<T>& Wait(const engine::database::Task<T>& task) {
    // Gives up after 5000 rounds of at least 1 ms, so a task that never completes fails the status
    // check below instead of hanging the test. The test thread has to drain the queue itself.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      h.world.mainThread().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Runs what was queued between the last drain and the task's completion.
    h.world.mainThread().Drain();
    EXPECT_EQ(task.Status(), engine::database::TaskStatus::Finished) << task.Error();
    return task;
  }
  Json Read(const std::string& path) { return Wait(admin.Ref(path).Get()).Result().Value(); }

  // The order matters: admin uses the directory and the main thread, so it is built after both and
  // destroyed before them.
  engine::testing::HeadlessEngine h;
  engine::TempDirectory data{"devtools-db"};
  engine::database::Client admin{engine::database::OpenBackend({data.path(), std::nullopt, {}}), h.world.mainThread()};
  Morvix::FirebaseManager* sample = nullptr;
};

TEST(FirebaseManager, UsersAndScoresLandWhereTheSampleWritesThem) {
  SampleRun r;
  r.Wait(r.sample->writeNewUser("u1", "Ann", "ann@example.com"));
  // The id only names the node; uid is stored empty and the e-mail is not stored.
  EXPECT_TRUE(Same(r.Read("users/u1"), Json{{"uid", ""}, {"username", "Ann"}}));
  r.Wait(r.sample->RenameUser("u1", "Anna"));
  EXPECT_TRUE(Same(r.Read("users/u1"), Json{{"uid", ""}, {"username", "Anna"}}));

  r.Wait(r.sample->WriteNewScore("u1", 420));
  const Json scores = r.Read("scores");
  ASSERT_EQ(scores.size(), 1u);
  // The key is not known beforehand, so it is read back and must name the same entry under
  // user-scores.
  const std::string key = scores.begin().key();
  EXPECT_TRUE(Same(scores[key], Json{{"score", 420}, {"uid", "u1"}}));
  EXPECT_TRUE(Same(r.Read("user-scores/u1/" + key), scores[key]));

  r.Wait(r.sample->TestCreateUsers());
  EXPECT_TRUE(Same(r.Read("Users/0"), Json{{"username", "Name 1"}}));
}

TEST(FirebaseManager, AUserIdThatWouldReachAnotherNodeIsRefused) {
  SampleRun r;
  for (const char* id : {"", "u1/username", "..", "a.b", "x[0]"}) {
    const auto task = r.sample->writeNewUser(id, "Eve", "");
    // There is no Wait: the task must already be faulted when the call returns.
    EXPECT_EQ(task.Status(), engine::database::TaskStatus::Faulted) << id;
  }
  EXPECT_TRUE(r.Read("users").is_null());
}

// The leaderboard keeps MaxScores entries: a better score replaces the lowest, a lower one
// changes nothing.
TEST(FirebaseManager, TheLeaderboardKeepsTheBestMaxScores) {
  SampleRun r;
  const auto board = r.admin.Ref("leaders");
  for (auto [email, score] : {std::pair{"a", 50}, {"b", 10}, {"c", 30}})
    EXPECT_TRUE(r.Wait(r.sample->AddScoreToLeaders(email, score, board)).Result().committed);
  // The board is full with 50, 10 and 30. 5 is below the lowest and is not committed; 40 then
  // replaces the 10 and goes to the end, so the list is not sorted by score.
  EXPECT_FALSE(r.Wait(r.sample->AddScoreToLeaders("low", 5, board)).Result().committed);
  EXPECT_TRUE(r.Wait(r.sample->AddScoreToLeaders("d", 40, board)).Result().committed);
  EXPECT_TRUE(Same(r.Read("leaders"), Json::array({{{"email", "a"}, {"score", 50}},
                                                   {{"email", "c"}, {"score", 30}},
                                                   {{"email", "d"}, {"score", 40}}})));
}

TEST(FirebaseManager, KeepBestStartsAListOverAnythingElse) {
  Json value = Json{{"not", "a list"}};
  EXPECT_EQ(Morvix::FirebaseManager::KeepBest(value, 2, "e", 7), engine::database::TransactionOutcome::Commit);
  EXPECT_EQ(value, (Json::array({{{"score", 7}, {"email", "e"}}})));
  // With room for two, the new 7 ties with the lowest: x is dropped and z is appended.
  Json tie = Json::array({{{"score", 7}, {"email", "x"}}, {{"score", 9}, {"email", "y"}}});
  EXPECT_EQ(Morvix::FirebaseManager::KeepBest(tie, 2, "z", 7), engine::database::TransactionOutcome::Commit)
      << "equal to the lowest is not below it";
  EXPECT_EQ(tie, (Json::array({{{"score", 9}, {"email", "y"}}, {{"score", 7}, {"email", "z"}}})));
}

}  // namespace
