#pragma once
// Resources addressed by path exactly as the game names them ("Boards/Board_Home",
// "PoolingObjects", "Datas/Maps/Waves/Wave_0001").
//
// Object templates are C++ builders registered under their path; Instantiate runs the
// builder and returns the new hierarchy (inactive when the builder left its root inactive).
// Data files live under the asset folder and are read through the same paths.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;
class World;

// The builder fills in a root object that is already named after the path's last part.
using TemplateBuilder = std::function<void(GameObject& root)>;

struct Template {
  std::string path;
  TemplateBuilder build;
  std::string name() const;  // the last part of the path
};

class Resources {
 public:
  explicit Resources(World& world) : world_(world) {}
  ~Resources();

  // ---- templates (code, shared by every world) ----
  static void RegisterTemplate(std::string path, TemplateBuilder builder);
  // nullptr, with an error naming the path, when nothing is registered there.
  static const Template* Load(std::string_view path);
  static const Template* TryLoad(std::string_view path);
  // Every template directly or indirectly under `folder`, in path order.
  static std::vector<const Template*> LoadAll(std::string_view folder);

  GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // The template as built, without instantiating it: never active, never awake.
  const GameObject& Inspect(const Template& source);

  // ---- data files under the asset folder ----
  // Reads "<asset dir>/<path>", "<path>.json" or "<path>.txt"; nullopt with an error if none.
  std::optional<std::string> LoadText(std::string_view path) const;
  bool HasText(std::string_view path) const;
  // Paths (without extension) of the data files under a folder, sorted.
  std::vector<std::string> ListTexts(std::string_view folder) const;
  const std::filesystem::path& assetRoot() const { return assetRoot_; }
  void SetAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }
  static std::filesystem::path DefaultAssetRoot();

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  GameObject& Build(const Template& source, int scene);

  World& world_;
  std::filesystem::path assetRoot_ = DefaultAssetRoot();
  std::map<std::string, GameObject*, std::less<>> prototypes_;
};

// Short forms on the current world.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
