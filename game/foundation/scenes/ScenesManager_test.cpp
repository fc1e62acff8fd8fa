/*
 * Checks scene loads against both the engine's active build index and the scene that ScenesManager
 * remembers, since the two can differ. Every build index is defined with an empty scene, so only
 * the switching itself is under test.
 */
#include "game/foundation/scenes/ScenesManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using Scene = ScenesManager::Scene;

class ScenesManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* names[] = {"Menu", "Home", "Game", "Endgame", "HomeData"};
    // Definitions are made once, before any test creates its engine, and serve all the tests in
    // the suite.
    for (int index = 0; index < 5; ++index) engine::SceneManager::Define(index, names[index], [] {});
  }
  int ActiveScene() const { return run.world.scenes().GetActiveScene().buildIndex; }

  engine::testing::HeadlessEngine run;
};

TEST_F(ScenesManagerTest, ScenesAreBuildIndicesAndCurrentStartsAtMenu) {
  // The values are passed on as build indices, so reordering the enumerators would load the wrong
  // scenes.
  EXPECT_EQ(static_cast<int>(Scene::Menu), 0);
  EXPECT_EQ(static_cast<int>(Scene::Home), 1);
  EXPECT_EQ(static_cast<int>(Scene::Game), 2);
  EXPECT_EQ(static_cast<int>(Scene::Endgame), 3);
  EXPECT_EQ(static_cast<int>(Scene::HomeData), 4);
  EXPECT_EQ(ScenesManager::Current(), Scene::Menu);
}

TEST_F(ScenesManagerTest, LoadSceneReplacesTheSceneAndRecordsIt) {
  ScenesManager::LoadScene(Scene::Game);
  // The call is made outside a frame, so the switch has happened by the time it returns.
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_EQ(ScenesManager::Current(), Scene::Game);
}

TEST_F(ScenesManagerTest, AnAsynchronousLoadIsRecordedBeforeItIsDone) {
  std::shared_ptr<engine::AsyncOperation> load = ScenesManager::LoadSceneAsync(Scene::Endgame);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(ScenesManager::Current(), Scene::Endgame);
  EXPECT_FALSE(load->isDone);
  // The cap keeps a load that never finishes from hanging the test; the check after the loop fails
  // instead.
  for (int frame = 0; frame < 10 && !load->isDone; ++frame) run.Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(ActiveScene(), 3);
}

TEST_F(ScenesManagerTest, ReloadKeepsCurrent) {
  ScenesManager::LoadScene(Scene::Home);
  // From here Current says Game while Home is still active, so a reload that recorded the active
  // scene would change the result.
  ScenesManager::LoadSceneAsync(Scene::Game);  // asked for, then the active scene reloads
  ScenesManager::ReloadScene();
  run.Frames(1);
  EXPECT_EQ(ScenesManager::Current(), Scene::Game);
}

}  // namespace
