/*
 * Runs the loader against an embedded database whose reads can be made to fail and a network state
 * that can be forced. Answers are delivered through the main-thread queue, so Load and PutNode
 * drain it until their request is done. An installed reader, in the last test, answers without the
 * database.
 */
#include "game/foundation/config/LoadGameConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/http/NetworkReachability.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

using engine::database::FaultKind;

// A run with the embedded online database and a network switch.
class LoadGameConfigTest : public ::testing::Test {
 protected:
  LoadGameConfigTest() {
    engine::database::ClientOptions options;
    // Shared with the client, so a test can set and clear faults after the client was built.
    options.faults = faults;
    // Set returns the registered service; the plain pointer only refers to it, and the world keeps
    // it.
    client = &world.services().Set(std::make_unique<engine::database::Client>(
        engine::database::OpenBackend({.dataDirectory = engine.data.path()}), world.mainThread(), options));
    reachability = &world.services().Set(std::make_unique<engine::NetworkReachability>());
    SetOnline(true);
  }
  // A destructor's body runs before the members are destroyed, so the client is removed while the
  // engine, its data directory and the main-thread queue still exist.
  ~LoadGameConfigTest() override { world.services().Remove<engine::database::Client>(); }

  void SetOnline(bool online) {
    reachability->SetForced(online ? engine::Reachability::ViaLocalArea : engine::Reachability::NotReachable);
  }
  void PutNode(const std::string& json) {
    const auto written = client->Ref("GameConfig").SetRawJson(json);
    // Waits for the write, so that a following Load finds the node.
    Until([&] { return written.IsCompleted(); });
  }
  // Drains the main-thread queue until `done` holds (or a few seconds have passed).
  template <class Condition>
  void Until(Condition done) {
    // The limit lets a test fail instead of hanging when an answer never comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      world.mainThread().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // The loader's answer, once it came.
  std::optional<bool> Load() {
    // Stays empty when no answer came in time. Load() == false therefore means that the loader
    // really answered false.
    std::optional<bool> answer;
    LoadGameConfig::GetGameConfig([&answer](bool loaded) { answer = loaded; });
    Until([&] { return answer.has_value(); });
    return answer;
  }

  // Declared before `world`, which is bound to a member of it; members are initialized in the
  // order of their declaration.
  engine::testing::HeadlessEngine engine;
  engine::World& world = engine.world;
  std::shared_ptr<engine::database::FaultInjector> faults = std::make_shared<engine::database::FaultInjector>();
  engine::database::Client* client = nullptr;
  engine::NetworkReachability* reachability = nullptr;
};

TEST_F(LoadGameConfigTest, LoadsTheNodeOnceAndThenAnswersAtOnce) {
  PutNode("{\"BackupAvailable\":1,\"RestoreAvailable\":1,\"LastestVersionCode\":241}");
  EXPECT_EQ(Load(), true);
  EXPECT_TRUE(GameConfig::Current().restoreAvailable);
  EXPECT_EQ(PlayerPreferences::GetInt("RestoreAvaiable", 0), 1);
  EXPECT_EQ(GameConfig::Current().lastestVersionCode, 241);

  // With this fault in place, a true answer below can only come from the configuration already
  // applied.
  faults->Set("GameConfig", {FaultKind::Fail});  // a second read would fail
  bool answered = false;
  LoadGameConfig::GetGameConfig([&answered](bool loaded) { answered = loaded; });
  EXPECT_TRUE(answered);  // at once, without a request
}

TEST_F(LoadGameConfigTest, OfflineAnswersFalseAtOnceAndLoadsOnceOnline) {
  // The node exists before the network goes, so the false answer is due to the missing network
  // alone.
  PutNode("{\"BackupAvailable\":1}");
  SetOnline(false);
  bool answered = false;
  std::optional<bool> answer;
  LoadGameConfig::GetGameConfig([&](bool loaded) {
    answered = true;
    answer = loaded;
  });
  // Checked without draining the queue, which shows that the answer came inside the call.
  EXPECT_TRUE(answered);
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(GameConfig::Current().isEmpty);

  SetOnline(true);
  EXPECT_EQ(Load(), true);
  EXPECT_TRUE(GameConfig::Current().backupAvailable);
}

TEST_F(LoadGameConfigTest, FailedReadsMissingNodesAndOtherRecordsChangeNothing) {
  foundation::testing::LogCapture log;
  faults->Set("GameConfig", {FaultKind::Fail});
  EXPECT_EQ(Load(), false);
  // Without the fault, the next false comes from the missing node.
  faults->Clear("GameConfig");
  EXPECT_EQ(Load(), false);  // no node
  // A text where the record has an int.
  PutNode("{\"BackupAvailable\":\"yes\"}");
  EXPECT_EQ(Load(), false);
  // Valid JSON, but an array and not an object.
  PutNode("[1,2]");
  EXPECT_EQ(Load(), false);
  EXPECT_TRUE(GameConfig::Current().isEmpty);
  // Looks for the key itself, since reading a value could not tell a stored default from nothing
  // stored.
  EXPECT_FALSE(PlayerPreferences::HasKey("BackupAvailable"));
  // Only the two records that are not configuration records are said to be; the missing node is not.
  std::vector<std::string> said;
  for (const std::string& text : log.texts())
    if (text.find("the game configuration node is not a configuration record") != std::string::npos)
      said.push_back(text);
  ASSERT_EQ(said.size(), 2u);
  // The first warning belongs to the "yes" record, and its error names the member at fault.
  EXPECT_NE(said[0].find("BackupAvailable"), std::string::npos) << said[0];
}

TEST_F(LoadGameConfigTest, WorksWithoutACallbackAndThroughAnInstalledReader) {
  std::string asked;
  // This reader answers inside the call, so the checks below need no draining. The database holds
  // no node here, so the value can only come from this reader.
  LoadGameConfig::SetNodeReader([&asked](std::string_view path, LoadGameConfig::NodeAnswer answer) {
    asked = path;
    answer("{\"RestoreAvailable\":1}");
  });
  LoadGameConfig::GetGameConfig();
  EXPECT_EQ(asked, "GameConfig");
  EXPECT_TRUE(GameConfig::Current().restoreAvailable);
}

}  // namespace
