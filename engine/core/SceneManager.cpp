/*
 * Replaces or adds scenes by running their registered builders against the world. Definitions are
 * shared by the whole process, while the loaded scenes, the active one and the pending loads
 * belong to one manager. LoadScene acts at once outside a frame; inside one, and for
 * LoadSceneAsync in either case, the request waits in pending_ until ApplyPendingLoad hands it to
 * Load.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Definition {
  std::string name;
  SceneManager::Builder builder;
};

// Built on first use, so Define may run during static initialization. The map is ordered by index,
// so BuildIndexOf gives the lowest index when two scenes share a name.
std::map<int, Definition>& Definitions() {
  static std::map<int, Definition> definitions;
  return definitions;
}

constexpr float kAsyncStep = 0.3f;  // progress per frame while "loading"
constexpr float kAsyncHold = 0.9f;

}  // namespace

void SceneManager::Define(int buildIndex, std::string name, Builder builder) {
  Definitions()[buildIndex] = {std::move(name), std::move(builder)};
}

int SceneManager::BuildIndexOf(std::string_view name) {
  for (const auto& [index, def] : Definitions())
    if (def.name == name) return index;
  return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Definitions().size()); }

bool SceneManager::IsLoaded(int buildIndex) const {
  return std::find(loaded_.begin(), loaded_.end(), buildIndex) != loaded_.end();
}

void SceneManager::AddLoadedListener(std::function<void(const SceneInfo&)> listener) {
  loadedListeners_.push_back(std::move(listener));
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!Definitions().count(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not defined");
    return;
  }
  if (!world_.inFrame()) {
    Load(buildIndex, mode);
    return;
  }
  pending_.push_back({buildIndex, mode, nullptr});
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("scene '" + std::string(name) + "' is not defined");
    return;
  }
  LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Definitions().count(buildIndex)) {
    Log::Error("scene " + std::to_string(buildIndex) + " is not defined");
    // Done although nothing will load, so a caller polling isDone does not wait for ever.
    op->isDone = true;
    return op;
  }
  pending_.push_back({buildIndex, mode, op});
  return op;
}

void SceneManager::UnloadScene(int buildIndex) {
  if (!IsLoaded(buildIndex)) return;
  world_.DestroyScene(buildIndex);
  std::erase(loaded_, buildIndex);
  if (activeScene_.buildIndex == buildIndex) {
    // The most recently loaded scene takes over; with none left the active index is -1.
    activeScene_ = loaded_.empty() ? SceneInfo{} : SceneInfo{loaded_.back(), Definitions()[loaded_.back()].name};
    world_.SetActiveSceneIndex(activeScene_.buildIndex);
  }
}

void SceneManager::ApplyPendingLoad() {
  std::vector<Pending> batch;
  batch.swap(pending_);
  std::vector<Pending> waiting;
  for (Pending& p : batch) {
    if (p.async) {
      if (p.async->progress < kAsyncHold) {
        // Progress goes 0, 0.3, 0.6, 0.9 over three calls, and the fourth loads the scene if
        // activation is allowed.
        p.async->progress = std::min(kAsyncHold, p.async->progress + kAsyncStep);
        waiting.push_back(p);
        continue;
      }
      if (!p.async->allowSceneActivation) {
        waiting.push_back(p);
        continue;
      }
    }
    Load(p.buildIndex, p.mode);
    if (p.async) {
      p.async->progress = 1;
      p.async->isDone = true;
    }
  }
  // Loads queued by builders or listeners during this pass wait for a later one, behind those
  // already waiting.
  waiting.insert(waiting.end(), pending_.begin(), pending_.end());
  pending_.swap(waiting);
}

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
  const Definition& def = Definitions().at(buildIndex);
  if (mode == LoadSceneMode::Single) {
    for (int scene : std::vector<int>(loaded_)) world_.DestroyScene(scene);
    loaded_.clear();
    // Asynchronous loads of the scene being replaced go with it.
  } else if (IsLoaded(buildIndex)) {
    // An additive load of a scene already loaded rebuilds it rather than adding a second copy.
    world_.DestroyScene(buildIndex);
    std::erase(loaded_, buildIndex);
  }
  loaded_.push_back(buildIndex);
  if (mode == LoadSceneMode::Single) {
    activeScene_ = {buildIndex, def.name};
    world_.SetActiveSceneIndex(buildIndex);
  }
  world_.BeginBuild(buildIndex);
  def.builder();
  world_.EndBuild();
  // Roots are finished only after the whole builder has run. The copied list and the IsDead test
  // allow for one root's code adding or destroying others.
  for (GameObject* root : std::vector<GameObject*>(world_.RootObjects(buildIndex)))
    if (!IsDead(root)) world_.FinishConstruction(*root);
  SceneInfo info{buildIndex, def.name};
  // Over a copy, so a listener added by another is first called at the next load.
  for (auto& listener : std::vector(loadedListeners_)) listener(info);
}

}  // namespace engine
