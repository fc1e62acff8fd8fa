#pragma once
// Scenes by build index, each made by a C++ builder. A load replaces every object but the
// kept ones at the end of the frame; an asynchronous load reports progress, holding at 0.9
// until its activation is allowed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  // When false the load waits at 0.9 until set.
  bool allowSceneActivation = true;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void()>;
  struct SceneInfo {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
  };

  explicit SceneManager(World& world) : world_(world) {}

  // Scene definitions are code: the game registers its scenes at start-up.
  static void Define(int buildIndex, std::string name, Builder builder);
  static int BuildIndexOf(std::string_view name);
  static int sceneCountInBuildSettings();

  // Takes effect at the end of the current frame, or at once outside a frame.
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(int buildIndex);
  void ReloadActiveScene() { LoadScene(activeScene_.buildIndex); }

  const SceneInfo& GetActiveScene() const { return activeScene_; }
  bool IsLoaded(int buildIndex) const;
  // Called after each scene has been built and activated.
  void AddLoadedListener(std::function<void(const SceneInfo&)> listener);

  // Frame phase: runs a due load. Advances asynchronous loads by one step.
  void ApplyPendingLoad();

 private:
  struct Pending {
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> async;
  };
  void Load(int buildIndex, LoadSceneMode mode);

  World& world_;
  SceneInfo activeScene_;
  std::vector<int> loaded_;
  std::vector<Pending> pending_;
  std::vector<std::function<void(const SceneInfo&)>> loadedListeners_;
};

}  // namespace engine
