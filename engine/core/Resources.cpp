/*
 * Serves templates and data files by path. Templates sit in a process-wide registry; Instantiate
 * runs a builder between the world's BeginBuild and EndBuild, places the root and then has its
 * construction finished, while Inspect builds into the detached scene and keeps the result by
 * path. Data files go through Resolve, which checks the path and looks for a file under the asset
 * root before LoadText reads it.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"

#ifndef GAME_DEFAULT_ASSET_DIR
#define GAME_DEFAULT_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

// A map's nodes stay put, so Template pointers handed out remain valid as more templates are
// registered. The transparent comparison allows lookup by string_view.
std::map<std::string, Template, std::less<>>& Registry() {
  static std::map<std::string, Template, std::less<>> registry;
  return registry;
}

// Matches whole path parts below the folder: "Boards" covers "Boards/Board_Home", but neither
// "Boards" itself nor "BoardsOld/A". An empty folder covers everything.
bool UnderFolder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return true;
  if (path.size() <= folder.size() || path.substr(0, folder.size()) != folder) return false;
  return folder.back() == '/' || path[folder.size()] == '/';
}

// Paths are names, not file-system routes: refuse anything that could leave the asset folder.
bool IsSafeRelative(std::string_view path) {
  // Joining an absolute path to the asset root would replace the root, so a leading slash is
  // refused.
  if (path.empty() || path.front() == '/') return false;
  std::filesystem::path p{std::string(path)};
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::string Template::name() const {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Resources::~Resources() = default;

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  // The path is copied here because the next line moves it into the key. Registering a path again
  // replaces its template.
  Template t{path, std::move(builder)};
  Registry()[std::move(path)] = std::move(t);
}

const Template* Resources::TryLoad(std::string_view path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : &it->second;
}

const Template* Resources::Load(std::string_view path) {
  const Template* t = TryLoad(path);
  if (!t) Log::Error("resource not found: \"" + std::string(path) + "\"");
  return t;
}

std::vector<const Template*> Resources::LoadAll(std::string_view folder) {
  std::vector<const Template*> out;
  for (const auto& [path, t] : Registry())
    if (UnderFolder(path, folder)) out.push_back(&t);
  return out;
}

GameObject& Resources::Build(const Template& source, int scene) {
  world_.BeginBuild(scene);
  GameObject& root = world_.CreateGameObject(source.name());
  source.build(root);
  world_.EndBuild();
  return root;
}

GameObject* Resources::Instantiate(const Template& source, Transform* parent) {
  GameObject& root = Build(source, world_.activeSceneIndex());
  if (parent) root.transform().SetParent(parent, false);
  // A builder may itself instantiate templates; while the world is still building, this call
  // leaves the construction unfinished.
  if (!world_.building()) world_.FinishConstruction(root);
  return &root;
}

GameObject* Resources::Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject& root = Build(source, world_.activeSceneIndex());
  if (parent) root.transform().SetParent(parent, false);
  // The pose is set before FinishConstruction, so whatever that runs finds the root already in
  // place.
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  if (!world_.building()) world_.FinishConstruction(root);
  return &root;
}

const GameObject& Resources::Inspect(const Template& source) {
  auto it = prototypes_.find(source.path);
  if (it != prototypes_.end() && !IsDead(it->second)) return *it->second;
  GameObject& prototype = Build(source, World::kDetachedScene);
  prototypes_[source.path] = &prototype;
  return prototype;
}

std::filesystem::path Resources::DefaultAssetRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("GAME_ASSET_DIR"); env && *env) return env;
  return GAME_DEFAULT_ASSET_DIR;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
  if (!IsSafeRelative(path)) return std::nullopt;
  std::filesystem::path base = assetRoot_ / std::filesystem::path(std::string(path));
  // The exact name wins over .json, and .json over .txt. Extensions are appended, not swapped, so
  // "a.b" is tried as "a.b.json".
  for (const char* ext : {"", ".json", ".txt"}) {
    std::filesystem::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

bool Resources::HasText(std::string_view path) const { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  auto file = Resolve(path);
  if (!file) {
    Log::Error("resource not found: \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that was found but could not be opened. An empty file passes and gives an empty
  // string.
  if (!in && !in.eof()) {
    Log::Error("could not read resource \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  return text.str();
}

// A refused or missing folder gives an empty list with no error logged; the empty path is among
// those refused.
std::vector<std::string> Resources::ListTexts(std::string_view folder) const {
  std::vector<std::string> out;
  if (!IsSafeRelative(folder)) return out;
  std::filesystem::path dir = assetRoot_ / std::filesystem::path(std::string(folder));
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::filesystem::path rel = std::filesystem::relative(it->path(), assetRoot_, ec);
    // "Datas/a.json" is listed as "Datas/a", which LoadText accepts because Resolve tries the
    // extension again.
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  // Directory iteration promises no order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

GameObject* Instantiate(const Template& source, Transform* parent) {
  return World::Current().resources().Instantiate(source, parent);
}

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
  return World::Current().resources().Instantiate(source, position, rotation, parent);
}

}  // namespace engine
