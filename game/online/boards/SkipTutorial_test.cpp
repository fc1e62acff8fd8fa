/*
 * Drives the component against a simulated online world and checks what the player ends up with:
 * the scene, the gems, the stored nodes and the indicator. Make builds the component with a chosen
 * stage and configuration and waits for its configuration read, and Press runs a whole restore to
 * its end. Tests that restore start the device at 40 gems and give each save its own amount, 9000
 * for the older one and 777 for the cloud save, so the final balance tells which source won.
 */
#include "game/online/boards/SkipTutorial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/cloud/CloudSave.h"
#include "game/online/signin/ServiceManager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Home is defined as an empty scene, so the way home can complete and be seen through
// ScenesManager without loading real content.
class SkipTutorialTest : public ::testing::Test {
 protected:
  explicit SkipTutorialTest(bool judged = true) : online{judged} {
    ServiceManager::Create();
    engine::SceneManager::Define(1, "Home", [] {});
    online.engine.Frames(2);
  }
  // Makes the component on the first stages' start screen, with restores allowed or not.
  SkipTutorial& Make(int stageTarget, bool restoreAllowed) {
    online.Put("GameConfig",
               R"({"BackupAvailable":1,"RestoreAvailable":)" + std::to_string(restoreAllowed ? 1 : 0) + "}");
    // Emptied so that each call reads the configuration just put. A filled one from an earlier
    // call would make ConfigRoutine return at once.
    GameConfig::Current() = {};
    Stage_Datas::SetStageTarget(stageTarget);
    engine::GameObject& root = engine::GameObject::Create("SkipTutorial");
    // Built inactive and activated last, so that OnEnable already finds the button and the
    // indicator in place.
    root.SetActive(false);
    auto& skip = root.AddComponent<SkipTutorial>();
    for (auto [name, part] :
         {std::pair{"Btn_PlayedBefore", &skip.btnObject}, std::pair{"Loading", &skip.loadingObject}}) {
      engine::GameObject& child = engine::GameObject::Create(name, &root.transform());
      child.SetActive(false);
      *part = child;
    }
    root.SetActive(true);
    // With a target above 1 no read is started, so waiting for the configuration would never end;
    // the first condition lets those cases through.
    online.RunUntil([&] { return stageTarget > 1 || (!GameConfig::Current().isEmpty && !skip.isRuning); });
    return skip;
  }
  std::string OlderPath() {
    auto* platform = online.world.services().Find<engine::PlatformServices>();
    return "BackupDatas/" + platform->games().LocalPlayer().id;
  }
  // Presses the button and runs until the way home starts or the loading indicator is gone.
  void Press(SkipTutorial& skip) {
    skip.OnPressedButtonIPlayedBefore();
    // A hidden indicator means the restore gave up or, after an older save, that its backup has
    // finished. Callers expecting Home may therefore have to run on.
    online.RunUntil(
        [&] { return ScenesManager::Current() == ScenesManager::Scene::Home || !skip.loadingObject->activeSelf(); });
  }

  OnlineTestWorld online;  // judged by the game's rules, as in the game, unless a fault is injected
};

class SkipTutorialFaultTest : public SkipTutorialTest {
 protected:
  SkipTutorialFaultTest() : SkipTutorialTest(false) {}
};

TEST_F(SkipTutorialTest, TheButtonShowsOnTheFirstStagesOnlyWhenTheConfigurationAllowsRestores) {
  // Targets 0 and 1 both pass the stage test. The last case allows restores and still expects no
  // button, which shows that the stage alone is enough to hide it.
  const struct {
    int stageTarget;
    bool restoreAllowed;
    bool shown;
  } cases[] = {{1, true, true}, {0, true, true}, {1, false, false}, {2, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stageTarget);
    EXPECT_EQ(Make(c.stageTarget, c.restoreAllowed).btnObject->activeSelf(), c.shown);
  }
}

TEST_F(SkipTutorialTest, AConfigurationAnswerAfterPlayStartedIsIgnored) {
  online.Put("GameConfig", R"({"RestoreAvailable":1})");
  Stage_Datas::SetStageTarget(1);
  engine::GameObject& root = engine::GameObject::Create("SkipTutorial");
  auto& skip = root.AddComponent<SkipTutorial>();
  skip.btnObject = engine::GameObject::Create("Btn_PlayedBefore", &root.transform());
  skip.btnObject->SetActive(false);
  // Posted while the configuration read is still under way, so its answer finds `destroyed` set.
  EventDispatcherExtension::PostEvent(skip, EventID::GameStartedEvent);
  // A read asked later answers later: once it has, the component's read has answered too.
  bool later = false;
  FirebaseDatabaseManager::Instance()->DownloadDatabase("GameConfig", [&](auto) { later = true; });
  online.RunUntil([&] { return later; });
  EXPECT_FALSE(skip.btnObject->activeSelf());
  // The callback returns before it clears the flag, so a flag still set proves that it stopped
  // there.
  EXPECT_TRUE(skip.isRuning) << "the late answer changed nothing";
}

TEST_F(SkipTutorialTest, TheOlderSaveWinsIsBackedUpAndRemovedAndThePlayerGoesHome) {
  SkipTutorial& skip = Make(1, true);
  GameDatas::SetGems(40);
  online.Put(OlderPath(), R"({"ResourceDatas":{"Gems":9000},"VersionProfile":"long ago"})");
  // This can return before Home is reached, because the backup step hides the indicator while the
  // older node is still to be deleted; hence the second run.
  Press(skip);
  online.RunUntil(
      [] { return ScenesManager::Current() == ScenesManager::Scene::Home; });  // after the older node's removal
  EXPECT_EQ(ScenesManager::Current(), ScenesManager::Scene::Home);
  EXPECT_EQ(GameDatas::Gems(), 9000);
  EXPECT_TRUE(std::filesystem::exists(CloudSave::LocalCopyPath())) << "the replaced progress leaves its copy";
  EXPECT_EQ(online.Stored("Data-Users/" + DataUser::userID().value_or("") + "/ResourceDatas/Gems"), "9000");
  EXPECT_EQ(online.Stored(OlderPath()), "null");
}

TEST_F(SkipTutorialTest, WithoutAnOlderSaveTheCloudSaveIsRestoredOrNothingIs) {
  SkipTutorial& skip = Make(1, true);
  GameDatas::SetGems(40);
  // This press finds nothing but still stores the account id, which the second half needs to put a
  // cloud save at the right path.
  Press(skip);
  EXPECT_NE(ScenesManager::Current(), ScenesManager::Scene::Home) << "no save at all: the player stays";
  EXPECT_EQ(GameDatas::Gems(), 40);
  EXPECT_FALSE(skip.loadingObject->activeSelf());

  online.Put("Data-Users/" + DataUser::userID().value_or(""),
             R"({"ResourceDatas":{"Gems":777},"VersionProfile":"last week"})");
  Press(skip);
  EXPECT_EQ(ScenesManager::Current(), ScenesManager::Scene::Home);
  EXPECT_EQ(GameDatas::Gems(), 777);
  // The stamp comes from the restored record, so the device now counts as the maker of that cloud
  // save.
  EXPECT_EQ(DataUser::dataVersion(), "last week");
}

TEST_F(SkipTutorialTest, WithoutNetworkThePressShowsTheNoticeAndSignsNothingIn) {
  SkipTutorial& skip = Make(1, true);
  engine::GameObject& notice = engine::GameObject::Create("Popup_NoInternet", &skip.transform());
  skip.popupNoInternet = &notice.AddComponent<Popup_Notices>();
  notice.SetActive(false);
  // Forced off only after Make, which needs the network for its configuration read.
  online.reachability->SetForced(engine::Reachability::NotReachable);
  skip.OnPressedButtonIPlayedBefore();
  online.engine.Frames(5);
  EXPECT_TRUE(notice.activeSelf());
  // No id was stored, so the press ended at the notice and did not reach the restore.
  EXPECT_EQ(DataUser::userID().value_or(""), "");
}

TEST_F(SkipTutorialFaultTest, AnOlderSaveThatCannotBeReadRestoresNothing) {
  SkipTutorial& skip = Make(1, true);
  GameDatas::SetGems(40);
  Press(skip);  // signs the account in; nothing to restore yet
  online.Put("Data-Users/" + DataUser::userID().value_or(""),
             R"({"ResourceDatas":{"Gems":777},"VersionProfile":"last week"})");
  // Both saves exist, and only the older one fails to read. A balance still at 40 shows that
  // neither was applied.
  online.Put(OlderPath(), R"({"ResourceDatas":{"Gems":9000},"VersionProfile":"long ago"})");
  online.faults->Set(OlderPath(), engine::database::Fault{engine::database::FaultKind::Fail});
  Press(skip);
  EXPECT_NE(ScenesManager::Current(), ScenesManager::Scene::Home) << "the cloud save must not win over an unread one";
  EXPECT_EQ(GameDatas::Gems(), 40);
  EXPECT_FALSE(skip.loadingObject->activeSelf());
}

}  // namespace
