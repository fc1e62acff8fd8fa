#pragma once
// Shows or hides an object (or a component's object) that a template may leave unset.
#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine {

// Nothing when the object is missing.
inline void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The same for the object a component sits on: nothing when the component is missing.
template <class T>
requires std::is_base_of_v<Component, T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

}  // namespace engine
