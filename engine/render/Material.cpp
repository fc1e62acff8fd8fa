/*
 * Keeps numbers, colours and texture transforms in three separate maps keyed by name. Reading an
 * absent name gives a fallback and adds no entry, so a read never makes HasProperty true.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

// The pointer lets callers tell an absent value from a stored zero. The maps' transparent
// comparison allows searching by string_view without building a string.
template <class Map>
auto Lookup(const Map& map, std::string_view name) -> const typename Map::mapped_type* {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// Callers get the same object, so a change made through this pointer shows in everything that
// shares it.
const std::shared_ptr<Material>& Material::DefaultSprite() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Create("Sprites-Default");
    m->SetColor(Color::white());
    return m;
  }();
  return material;
}

const std::shared_ptr<Material>& Material::DefaultText() {
  static const std::shared_ptr<Material> material = [] {
    auto m = Create("Text-Default");
    m->SetColor(Color::white());
    m->SetFloat(kStencilComp, 8);
    return m;
  }();
  return material;
}

bool Material::HasProperty(std::string_view name) const {
  return floats_.count(name) || colors_.count(name) || textures_.count(name);
}

float Material::GetFloat(std::string_view name) const {
  const float* v = Lookup(floats_, name);
  return v ? *v : 0.f;
}

void Material::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

Color Material::GetColor(std::string_view name) const {
  const Color* v = Lookup(colors_, name);
  return v ? *v : Color::clear();
}

void Material::SetColor(std::string_view name, Color value) { colors_.insert_or_assign(std::string(name), value); }

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const TextureTransform* t = Lookup(textures_, name);
  return t ? t->offset : Vector2{0, 0};
}

// A new entry starts with scale (1, 1), and an existing one keeps the scale it had.
void Material::SetTextureOffset(std::string_view name, Vector2 offset) { textures_[std::string(name)].offset = offset; }

Vector2 Material::GetTextureScale(std::string_view name) const {
  const TextureTransform* t = Lookup(textures_, name);
  return t ? t->scale : Vector2{1, 1};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { textures_[std::string(name)].scale = scale; }

// White leaves a colour unchanged when multiplied in; the clear fallback of GetColor would make
// the result vanish.
Color Material::color() const {
  const Color* v = Lookup(colors_, kColor);
  return v ? *v : Color::white();
}

}  // namespace engine
