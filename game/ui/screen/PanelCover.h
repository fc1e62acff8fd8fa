#pragma once
// Spans a panel and its box between two anchored points when it starts: both are fitted to
// the screen, the panel takes their vertical distance as its height and sits midway (its x
// and depth kept). Either the sprite or the box may be missing.
#include "engine/core/Object.h"
#include "game/ui/screen/FittedPanel.h"

namespace Morvix {
class UIObjectAnchors;
}

class PanelCover : public FittedPanel {
 public:
  engine::Ref<Morvix::UIObjectAnchors> pointTopAnchors;
  engine::Ref<Morvix::UIObjectAnchors> pointBotAnchors;

  void Start() override;
};
