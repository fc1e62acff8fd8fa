#pragma once
// Delivers a notice to every component of an object but its transform (disabled components
// too, as contact notices are), stopping as soon as the object goes inactive or `going` says
// the notice no longer stands.
#include "engine/core/GameObject.h"

namespace engine {

template <class Call, class Going>
void CallComponents(GameObject& object, Call&& call, Going&& going) {
  const auto& components = object.components();
  for (std::size_t k = 1; k < components.size(); ++k) {
    if (!going() || !object.activeInHierarchy()) return;
    call(*components[k]);
  }
}

template <class Call>
void CallComponents(GameObject& object, Call&& call) {
  CallComponents(object, call, [] { return true; });
}

}  // namespace engine
