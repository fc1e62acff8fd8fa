#pragma once
// Pictures decoded from files at run time, drawn under their name in place of the
// placeholder the name would give. Registering one also registers its sprite measures
// (the picture's size, 100 pixels per unit, pivot at the centre), for every world.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine::LoadedPictures {

// Replaces any picture of that name; each call gives the name a new version, so a renderer
// that kept a texture of the old picture makes a new one.
void Register(const std::string& name, Image image);
struct Found {
  std::shared_ptr<const Image> image;  // nullptr: no picture of that name
  std::uint64_t version = 0;
};
Found Find(std::string_view name);

}  // namespace engine::LoadedPictures
