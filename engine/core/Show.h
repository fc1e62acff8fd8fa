#pragma once
// Shows or hides an object that a template may leave unset.
#include "engine/core/GameObject.h"

namespace engine {

// Nothing when the object is missing.
inline void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace engine
