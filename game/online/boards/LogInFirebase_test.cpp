/*
 * Runs the whole sign-in chain against the test backend and checks its answer, the device's
 * progress and what the cloud then holds. `Run` starts the chain, steps frames until it answers or
 * shows a popup, presses a button on that popup and steps on to the answer. An older save exists
 * only where a test puts one at `OlderPath`, and that decides which popup the chain shows.
 */
#include "game/online/boards/LogInFirebase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/cloud/CloudSave.h"
#include "game/online/signin/ServiceManager.h"

namespace {

class LogInFirebaseTest : public ::testing::Test {
 protected:
  // `judged` turns the game's database rules on; the fault tests pass false.
  explicit LogInFirebaseTest(bool judged = true) : online{judged} {
    ServiceManager::Create();
    engine::GameObject& root = engine::GameObject::Create("Arena");
    chain = &root.AddComponent<LogInFirebase>();
    engine::GameObject& confirm = engine::GameObject::Create("Popup_ConfirmBackup", &root.transform());
    chain->popupConfirmBackup = &confirm.AddComponent<Popup_Notices>();
    // Both popups start hidden, because `Run` takes an active one as the chain asking its
    // question.
    confirm.SetActive(false);
    engine::GameObject& choice = engine::GameObject::Create("Popup_ChooseVersionDatas", &root.transform());
    chain->popupChooseVersionDatas = &choice.AddComponent<Popup_ChooseVersionDatas>();
    choice.SetActive(false);
    online.engine.Frames(2);
  }
  // The node the chain reads in its third step: the same prefix and the games-service id of the
  // local player.
  std::string OlderPath() {
    auto* platform = online.world.services().Find<engine::PlatformServices>();
    return "BackupDatas/" + platform->games().LocalPlayer().id;
  }
  // Starts the chain, then answers its popup with `answer` once one shows.
  std::optional<int> Run(const std::function<void()>& answer = {}) {
    std::optional<int> result;
    chain->CheckAndLogInFirebaseWithGooglePlayGames([&](int r) { result = r; });
    // A chain that fails early ends this wait through `result`, and `answer` is then not called.
    online.RunUntil([&] {
      return result || chain->popupConfirmBackup->gameObject().activeSelf() ||
             chain->popupChooseVersionDatas->gameObject().activeSelf();
    });
    if (!result && answer) {
      answer();
      // The choice does not end the chain: the backup, and the removal of an older save, still
      // have to be answered.
      online.RunUntil([&] { return result.has_value(); });
    }
    return result;
  }
  // Call it after `Run`: the path uses the stored user id, which the chain sets once the older
  // save has been read. A missing node reads as "null".
  std::string Cloud(const std::string& below) {
    return online.Stored("Data-Users/" + DataUser::userID().value_or("") + below);
  }

  OnlineTestWorld online;  // judged by the game's rules, as in the game, unless a fault is injected
  LogInFirebase* chain = nullptr;
};

class LogInFirebaseFaultTest : public LogInFirebaseTest {
 protected:
  LogInFirebaseFaultTest() : LogInFirebaseTest(false) {}
};

TEST_F(LogInFirebaseTest, WithoutAnOlderSaveTheFirstBackupIsAskedFor) {
  GameDatas::SetGems(321);
  // No older save was put, so the chain asks for the first backup; the 321 gems must then arrive
  // in the cloud unchanged.
  EXPECT_EQ(Run([&] { chain->popupConfirmBackup->OnPressedButtonConfirm(); }), LogInFirebase::kDone);
  EXPECT_EQ(Cloud("/ResourceDatas/Gems"), "321");
  EXPECT_TRUE(Board_Profile::LogInWithFirebase());
}

TEST_F(LogInFirebaseTest, DecliningTheFirstBackupUploadsNothing) {
  EXPECT_EQ(Run([&] { chain->popupConfirmBackup->OnPressedButtonExit(); }), LogInFirebase::kDeclined);
  EXPECT_EQ(Cloud(""), "null");
  EXPECT_FALSE(Board_Profile::LogInWithFirebase());
}

TEST_F(LogInFirebaseTest, TheKeptSideIsBackedUpAndTheOlderSaveRemoved) {
  struct Case {
    const char* name;
    bool keepOlder;
    int gems;  // on the device and in the cloud afterwards
  };
  // The order matters: the device case must find no local copy on disk, and keeping the older save
  // in the second case writes one.
  for (const Case c : {Case{"the device's progress", false, 40}, Case{"the older save", true, 9000}}) {
    SCOPED_TRACE(c.name);
    // Both sides are set anew for each case, since the chain removes the older node and the second
    // case replaces the 40 gems with 9000.
    GameDatas::SetGems(40);
    online.Put(OlderPath(), R"({"ResourceDatas":{"Gems":9000},"VersionProfile":"long ago"})");
    Popup_ChooseVersionDatas& choice = *chain->popupChooseVersionDatas;
    EXPECT_EQ(Run([&] {
                c.keepOlder ? choice.OnPressedButtonChooseDataOnServer() : choice.OnPressedButtonChooseDataOnDevice();
              }),
              LogInFirebase::kDone);
    EXPECT_EQ(GameDatas::Gems(), c.gems);
    EXPECT_EQ(Cloud("/ResourceDatas/Gems"), std::to_string(c.gems));
    EXPECT_EQ(online.Stored(OlderPath()), "null");
    EXPECT_EQ(std::filesystem::exists(CloudSave::LocalCopyPath()), c.keepOlder)
        << "a replaced progress leaves its copy";
  }
}

TEST_F(LogInFirebaseTest, WithoutNetworkTheChainAnswersAtOnce) {
  online.reachability->SetForced(engine::Reachability::NotReachable);
  // No `answer` is passed: the chain must end on its network check before any popup shows.
  EXPECT_EQ(Run(), LogInFirebase::kNoNetwork);
}

TEST_F(LogInFirebaseFaultTest, AnOlderSaveThatCannotBeReadFailsTheChainAndAsksNothing) {
  online.Put(OlderPath(), R"({"ResourceDatas":{"Gems":9000},"VersionProfile":"long ago"})");
  // Only the older save's node fails, so sign-in succeeds and the chain stops at the read. Taking
  // the failure for "no save" would offer a first backup while 9000 gems wait in the older one.
  online.faults->Set(OlderPath(), engine::database::Fault{engine::database::FaultKind::Fail});
  EXPECT_EQ(Run(), LogInFirebase::kFailed);
  EXPECT_FALSE(chain->popupConfirmBackup->gameObject().activeSelf()) << "no first backup is offered";
  EXPECT_EQ(Cloud(""), "null");
}

}  // namespace
