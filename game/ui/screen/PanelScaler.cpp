/*
 * Fits the panel and its far point, then measures between them.
 */
#include "game/ui/screen/PanelScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/ui/screen/ScreenFit.h"
#include "game/ui/screen/UIObjectAnchors.h"

void PanelScaler::Start() {
  // This moves the panel itself, so it must precede the measuring.
  GetComponent<Morvix::UIObjectAnchors>()->ObjectAnchor();
  pointAnchors->ObjectAnchor();
  const float h = std::fabs(transform().position().y - point->position().y);
  FitHeight(h);
  // Last, so listeners find the new height.
  callback.Invoke();
}
