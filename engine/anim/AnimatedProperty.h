#pragma once
// Float properties that animation clips can drive, named by component and property as the
// clip data writes them. The transform's local position, Euler angles and scale
// ("Transform", "localPosition.x" ... "localScale.z") and the object's active flag
// ("GameObject", "active": on at 0.5 and above) are built in; modules add their own:
//
//   AnimatedProperty::Register<LineRenderer>("LineRenderer", "widthMultiplier",
//       [](LineRenderer& line, float value) { line.SetWidthMultiplier(value); });
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine::anim {

class AnimatedProperty {
 public:
  // Writes the value to the object's component; does nothing when it has none.
  using Setter = std::function<void(GameObject&, float)>;

  template <class C, class F>
  static void Register(std::string component, std::string property, F setter) {
    Add(std::move(component), std::move(property), [setter](GameObject& object, float value) {
      if (C* target = object.GetComponent<C>()) setter(*target, value);
    });
  }

  // nullptr when nothing is registered under that name. The setter stays valid for the run.
  static const Setter* Find(std::string_view component, std::string_view property);

 private:
  static void Add(std::string component, std::string property, Setter setter);
};

}  // namespace engine::anim
