#pragma once
// Stretches a panel from its own anchored edge to another anchored point when it starts:
// both are fitted to the screen, the sprite and the box take their vertical distance as
// height (the panel is not moved), then `callback` is raised. The panel's object carries
// its own Morvix::UIObjectAnchors.
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "game/ui/screen/FittedPanel.h"

namespace Morvix {
class UIObjectAnchors;
}

class PanelScaler : public FittedPanel {
 public:
  engine::Ref<engine::Transform> point;
  engine::Ref<Morvix::UIObjectAnchors> pointAnchors;
  engine::EventList callback;

  void Start() override;
};
