#pragma once
// Beside a scr::ScrollView: the view does not arm or drag while any of `allPopup` is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace scr {

class ConditionScrollView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> allPopup;

  // True when no popup of the list is active in the hierarchy (also for an empty list).
  bool NoPopupShown() const;
  // Adds the gate to the scroll view on the same object.
  void Awake() override;
};

}  // namespace scr
