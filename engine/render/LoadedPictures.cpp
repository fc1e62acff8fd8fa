/*
 * Keeps one process-wide table of decoded pictures by name, guarded by a mutex.
 */
#include "engine/render/LoadedPictures.h"

#include <map>
#include <mutex>

#include "engine/render/Sprite.h"

namespace engine::LoadedPictures {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, Found, std::less<>> pictures;
  std::uint64_t nextVersion = 1;
};

Registry& Pictures() {
  static Registry registry;
  return registry;
}

}  // namespace

void Register(const std::string& name, Image image) {
  Sprite sprite;
  sprite.name = name;
  // The size has to be read before the image is moved into the table below.
  sprite.pixelSize = {static_cast<float>(image.width), static_cast<float>(image.height)};
  Sprite::Register(sprite);
  Registry& registry = Pictures();
  std::lock_guard lock(registry.mutex);
  // Anyone still holding the replaced picture's shared pointer keeps its pixels alive.
  registry.pictures.insert_or_assign(name,
                                     Found{std::make_shared<const Image>(std::move(image)), registry.nextVersion++});
}

Found Find(std::string_view name) {
  Registry& registry = Pictures();
  std::lock_guard lock(registry.mutex);
  auto it = registry.pictures.find(name);
  // Versions start at 1, so the 0 of an empty result matches no registered picture.
  return it == registry.pictures.end() ? Found{} : it->second;
}

}  // namespace engine::LoadedPictures
