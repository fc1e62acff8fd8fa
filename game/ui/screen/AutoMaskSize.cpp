/*
 * Measures the fitted points anew on each activation, then scales and centres the mask.
 */
#include "game/ui/screen/AutoMaskSize.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/ui/screen/ScreenFit.h"
#include "game/ui/screen/UIObjectAnchors.h"

void AutoMaskSize::OnEnable() {
  const float top = screen_fit::AnchoredY(*pointTopAnchors);
  const float bottom = screen_fit::AnchoredY(*pointBotAnchors);
  // Points at 9.7 and -11.1 give 20.8 / 2.56 = 8.125.
  spriteMask->SetLocalScale({spriteMask->localScale().x, std::fabs(top - bottom) / kMaskUnit, 1});
  spriteMask->SetPosition({0, (top + bottom) / 2, spriteMask->position().z});
}
