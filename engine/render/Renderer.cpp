/*
 * Keeps a renderer's material shared until a caller wants to change it, and reads a material's
 * properties into picture effects. Drawing falls back to the default material when none is
 * assigned. Enabling and disabling keep the world's renderer list current.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

// Later calls return the same copy until SetSharedMaterial clears the flag; the next call then
// copies again.
Material& Renderer::material() {
  if (!ownsMaterial_) {
    const Material& source = material_ ? *material_ : *defaultMaterial();
    auto copy = std::make_shared<Material>(source);
    copy->SetName(source.name() + " (Instance)");
    material_ = std::move(copy);
    ownsMaterial_ = true;
  }
  return *material_;
}

const Material& Renderer::drawMaterial() const { return material_ ? *material_ : *defaultMaterial(); }

void Renderer::OnEnable() { RenderWorld::Of(world()).Add(*this); }
void Renderer::OnDisable() { RenderWorld::Of(world()).Remove(*this); }

ArtEffects EffectsOf(const Material& m) {
  ArtEffects e;
  e.grey = m.GetFloat(Material::kEffectAmount);
  e.white = m.GetFloat(Material::kWhite);
  // A property the material lacks leaves the default, such as fill 1, the whole picture.
  if (m.HasProperty(Material::kBlack)) e.add = m.GetColor(Material::kBlack);
  if (m.HasProperty(Material::kFillPercentage)) e.fill = m.GetFloat(Material::kFillPercentage);
  if (m.HasProperty(Material::kProgress)) e.progress = m.GetFloat(Material::kProgress);
  if (m.HasProperty(Material::kShineLocation)) e.shine = m.GetFloat(Material::kShineLocation);
  return e.Quantized();
}

}  // namespace engine
