/*
 * Resolves a picture name to its measures, from a process-wide table first and from the
 * placeholder shape otherwise.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/render/PlaceholderArt.h"

namespace engine {
namespace {

std::map<std::string, Sprite, std::less<>>& Registered() {
  static std::map<std::string, Sprite, std::less<>> sprites;
  return sprites;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  if (name.empty()) return {};
  auto& all = Registered();
  // Derived measures are not stored, so a later Register still takes effect on the next call;
  // sprites already handed out keep their old values.
  if (auto it = all.find(name); it != all.end()) return it->second;
  ArtMetrics m = DefaultMetrics(DescribeSprite(name).shape);
  Sprite s;
  s.name = std::string(name);
  s.pixelSize = {static_cast<float>(m.width), static_cast<float>(m.height)};
  auto b = static_cast<float>(m.border);
  s.border = {b, b, b, b};
  return s;
}

void Sprite::Register(const Sprite& sprite) { Registered().insert_or_assign(sprite.name, sprite); }

}  // namespace engine
