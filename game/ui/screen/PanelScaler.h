#pragma once
// Stretches a panel from its own anchored edge to another anchored point when it starts:
// both are fitted to the screen, the sprite and the box take their vertical distance as
// height (the panel is not moved), then `callback` is raised. The panel's object carries
// its own Morvix::UIObjectAnchors.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine
namespace Morvix {
class UIObjectAnchors;
}

class PanelScaler : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> objectScale;
  engine::Ref<engine::BoxCollider2D> boxScale;
  engine::Ref<engine::Transform> point;
  engine::Ref<Morvix::UIObjectAnchors> pointAnchors;
  engine::EventList callback;

  void Start() override;
};
