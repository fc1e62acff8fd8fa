/*
 * Fits both points first, since the panel's height and place derive from the results.
 */
#include "game/ui/screen/PanelCover.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/ui/screen/ScreenFit.h"
#include "game/ui/screen/UIObjectAnchors.h"

void PanelCover::Start() {
  const float top = screen_fit::AnchoredY(*pointTopAnchors);
  const float bottom = screen_fit::AnchoredY(*pointBotAnchors);
  const float h = std::fabs(top - bottom);
  FitHeight(h);
  const engine::Vector3 at = transform().position();
  // From -11.1 with height 20.8 the middle is -0.7; the bottom point must be the lower one.
  transform().SetPosition({at.x, bottom + h / 2, at.z});
}
