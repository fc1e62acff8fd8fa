#pragma once
// The world's cache of animation definitions, read by path from the asset folder through
// world.resources().LoadText ("Anim/Popup/Hide" reads assets/Anim/Popup/Hide.json). Each
// file is read once; a missing or malformed file gives one logged error that names it and
// says what is wrong, and nullptr to every caller.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"

namespace engine {
class World;
}

namespace engine::anim {

class AnimationLibrary {
 public:
  explicit AnimationLibrary(World& world) : world_(world) {}
  // The library of a world, made on first use.
  static AnimationLibrary& Of(World& world);

  std::shared_ptr<const AnimationClip> Clip(std::string_view path);
  std::shared_ptr<const AnimatorController> Controller(std::string_view path);
  std::shared_ptr<const SkeletonData> Skeleton(std::string_view path);

 private:
  template <class T>
  using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  // The cached definition; otherwise reads and parses the file, raising DefinitionError
  // with a message that names the file.
  template <class T, class Parse>
  std::shared_ptr<const T> Read(Cache<T>& cache, std::string_view kind, std::string_view path, Parse parse);
  template <class T, class Parse>
  std::shared_ptr<const T> Load(Cache<T>& cache, std::string_view kind, std::string_view path, Parse parse);

  World& world_;
  Cache<AnimationClip> clips_;
  Cache<AnimatorController> controllers_;
  Cache<SkeletonData> skeletons_;
};

}  // namespace engine::anim
