/*
 * Loads clips, controllers and skeletons by path and hands out shared const objects, with one
 * cache for each kind. The public getters go through Load, which turns a DefinitionError into a
 * log line and nullptr, while Read does the lookup, the file access and the parsing, and throws. A
 * controller's parser calls back into Read for its clips, so a bad clip fails the controller with
 * a message that holds both names.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/anim/ClipJson.h"
#include "engine/anim/ControllerJson.h"
#include "engine/anim/DefinitionError.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine::anim {
namespace {

// A clip is named after the last part of its path.
AnimationClip ReadClip(std::string_view path, const std::string& text) {
  // "Anim/Popup/Hide" gives "Hide"; a path without a slash is the name as it stands.
  const std::size_t slash = path.rfind('/');
  return ParseAnimationClip(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), text);
}

SkeletonData ReadSkeleton(std::string_view path, const std::string& text) {
  return ParseSkeletonData(std::string(path), text);
}

}  // namespace

AnimationLibrary& AnimationLibrary::Of(World& world) {
  if (AnimationLibrary* library = world.services().Find<AnimationLibrary>()) return *library;
  return world.services().Set(std::make_unique<AnimationLibrary>(world));
}

template <class T, class Parse>
std::shared_ptr<const T> AnimationLibrary::Read(Cache<T>& cache, std::string_view kind, std::string_view path,
                                                Parse parse) {
  if (auto it = cache.find(path); it != cache.end()) {
    // A null entry means that an earlier read failed or that the read of this path is still
    // running.
    if (!it->second) throw DefinitionError(std::string(kind) + " \"" + std::string(path) + "\" could not be loaded");
    return it->second;
  }
  const std::string name = std::string(kind) + " \"" + std::string(path) + "\"";
  cache[std::string(path)] = nullptr;  // a failed file stays failed, and a file that names itself fails
  Resources& resources = world_.resources();
  if (!resources.HasText(path)) throw DefinitionError(name + ": no such file in the asset folder");
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) throw DefinitionError(name + ": the file could not be read");
  try {
    auto loaded = std::make_shared<const T>(parse(path, *text));
    cache[std::string(path)] = loaded;
    return loaded;
  } catch (const DefinitionError& e) {
    throw DefinitionError(name + ": " + e.what());
  }
}

template <class T, class Parse>
std::shared_ptr<const T> AnimationLibrary::Load(Cache<T>& cache, std::string_view kind, std::string_view path,
                                                Parse parse) {
  // Looked up before Read, which leaves an entry even when it fails. A clip that failed inside a
  // controller is known too, so asking for it directly later logs nothing more.
  const bool known = cache.contains(path);
  try {
    return Read(cache, kind, path, parse);
  } catch (const DefinitionError& e) {
    if (!known) Log::Error(e.what());  // reported once, on the first request
    return nullptr;
  }
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view path) {
  return Load(clips_, "animation clip", path, ReadClip);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view path) {
  // Nested clips use Read and not Load: Load would log the clip by itself and return nullptr, and
  // the controller's error would lose its cause.
  return Load(controllers_, "animator controller", path, [this](std::string_view, const std::string& text) {
    // The clips of its states come from (and stay in) the clip cache.
    return ParseAnimatorController(
        text, [this](std::string_view clipPath) { return Read(clips_, "animation clip", clipPath, ReadClip); });
  });
}

std::shared_ptr<const SkeletonData> AnimationLibrary::Skeleton(std::string_view path) {
  return Load(skeletons_, "skeleton", path, ReadSkeleton);
}

}  // namespace engine::anim
