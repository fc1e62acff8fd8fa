#pragma once
// Loads the game's scenes by build index and remembers which one was asked for last.
//
//   ScenesManager::LoadScene(ScenesManager::Scene::Game);
//   if (ScenesManager::Current() == ScenesManager::Scene::Game) ...
#include <memory>

namespace engine {
struct AsyncOperation;
}

class ScenesManager {
 public:
  // The value is the scene's build index.
  enum class Scene : int {
    Menu = 0,      // start-up, loaded first
    Home = 1,      // home hub with the meta-game boards
    Game = 2,      // one stage run
    Endgame = 3,   // results after a stage
    HomeData = 4,  // loaded by no code
  };

  // The scene last asked for through LoadScene or LoadSceneAsync; Menu until then.
  static Scene Current();

  // Replaces the current scene (at the end of the frame when called inside one).
  static void LoadScene(Scene scene);
  // Starts loading in the background; the load reports its progress and when it is done.
  static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(Scene scene);
  static void UnloadScene(Scene scene);
  // Loads the active scene again; Current stays.
  static void ReloadScene();
};
