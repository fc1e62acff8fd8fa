/*
 * Registers setters that copy an animated float into a render component. The Add templates each
 * bind one kind of property for a component type, and AddAll lists which components get which.
 * RegisterAnimatedRenderProperties runs that list once; after it, a setter can be found by
 * component and property name and called with an object and a value.
 */
#include "engine/render/AnimatedRenderProperties.h"

#include <string>

#include "engine/anim/AnimatedProperty.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using anim::AnimatedProperty;

template <class R>
void AddEnabled(const char* component) {
  // Clips carry floats, so a switch is read by threshold: 0.4 turns the component off, 0.5 turns
  // it on.
  AnimatedProperty::Register<R>(component, "enabled", [](R& r, float v) { r.SetEnabled(v >= 0.5f); });
}

// "color.r" .. "color.a" of a component with color() and SetColor().
template <class R>
void AddColor(const char* component) {
  // The index must match the channel test in the setter below: 0 is red, 3 is alpha.
  static constexpr const char* kChannels[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int channel = 0; channel < 4; ++channel)
    AnimatedProperty::Register<R>(component, kChannels[channel], [channel](R& r, float v) {
      // One channel of the current colour is replaced and the whole written back, so clips on
      // "color.r" and "color.a" don't undo each other. The channel is captured by value because
      // the setter outlives the loop.
      Color c = r.color();
      (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = v;
      r.SetColor(c);
    });
}

template <class R>
void AddWidth(const char* component) {
  AnimatedProperty::Register<R>(component, "widthMultiplier", [](R& r, float v) { r.SetWidthMultiplier(v); });
}

void AddAll() {
  // The type and the string must name the same component: the string is the lookup key, the type
  // is what the setter receives.
  AddEnabled<SpriteRenderer>("SpriteRenderer");
  AddEnabled<LineRenderer>("LineRenderer");
  AddEnabled<TrailRenderer>("TrailRenderer");
  AddEnabled<TextLabel>("TextLabel");
  AddEnabled<ParticleSystem>("ParticleSystem");
  AddColor<SpriteRenderer>("SpriteRenderer");
  AddColor<TextLabel>("TextLabel");
  AddWidth<LineRenderer>("LineRenderer");
  AddWidth<TrailRenderer>("TrailRenderer");
  AnimatedProperty::Register<SpriteRenderer>("SpriteRenderer", "size.x", [](SpriteRenderer& r, float v) {
    r.SetSize({v, r.size().y});
  });
  AnimatedProperty::Register<SpriteRenderer>("SpriteRenderer", "size.y", [](SpriteRenderer& r, float v) {
    r.SetSize({r.size().x, v});
  });
  for (std::string_view name : {Material::kWhite, Material::kEffectAmount, Material::kFillPercentage,
                                Material::kProgress, Material::kShineLocation}) {
    // The setter keeps its own copy of the name, which also serves to build the property name:
    // "_White" is registered as "material._White".
    std::string value(name);
    AnimatedProperty::Register<SpriteRenderer>(
        "SpriteRenderer", "material." + value,
        [value](SpriteRenderer& r, float v) { r.material().SetFloat(value, v); });
  }
}

}  // namespace

void RegisterAnimatedRenderProperties() {
  // A local static is initialized once, even when first calls run at the same time; the comma
  // expression runs AddAll and yields true.
  static const bool registered = (AddAll(), true);
  static_cast<void>(registered);
}

}  // namespace engine
