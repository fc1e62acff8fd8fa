/*
 * Passes scene requests to the current world's scene manager and keeps the last requested scene in
 * the run state. Only the two load calls write that record; unloading and reloading leave it
 * alone, so it can differ from the scene that is active.
 */
#include "game/foundation/scenes/ScenesManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"

namespace {

struct CurrentScene {
  ScenesManager::Scene scene = ScenesManager::Scene::Menu;
};

// Returns a reference, so the load calls write the record through it.
ScenesManager::Scene& CurrentSlot() { return foundation::RunState<CurrentScene>().scene; }
engine::SceneManager& Scenes() { return engine::World::Current().scenes(); }
int BuildIndex(ScenesManager::Scene scene) { return static_cast<int>(scene); }

}  // namespace

ScenesManager::Scene ScenesManager::Current() { return CurrentSlot(); }

void ScenesManager::LoadScene(Scene scene) {
  Scenes().LoadScene(BuildIndex(scene));
  CurrentSlot() = scene;
}

std::shared_ptr<engine::AsyncOperation> ScenesManager::LoadSceneAsync(Scene scene) {
  // Recorded at the request, so Current already names the new scene while the old one is still
  // running.
  CurrentSlot() = scene;
  return Scenes().LoadSceneAsync(BuildIndex(scene));
}

void ScenesManager::UnloadScene(Scene scene) { Scenes().UnloadScene(BuildIndex(scene)); }

void ScenesManager::ReloadScene() { Scenes().ReloadActiveScene(); }
