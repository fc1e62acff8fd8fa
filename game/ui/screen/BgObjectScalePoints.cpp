/*
 * Reads the points where they stand on activation, without fitting them to the screen.
 */
#include "game/ui/screen/BgObjectScalePoints.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/ScreenFit.h"

void BgObjectScalePoints::OnEnable() {
  const float top = pointTop->position().y, bottom = pointBot->position().y;
  // The null means no box; fabs allows the points in either order.
  screen_fit::FitHeight(sprRenderder.get(), nullptr, std::fabs(top - bottom));
  engine::Transform& t = sprRenderder->transform();
  t.SetPosition({0, (top + bottom) / 2, t.position().z});
}
