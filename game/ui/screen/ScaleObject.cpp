/*
 * Computes one fitted width from the screen and the main camera, then writes it to the sprite and
 * the box in Start.
 */
#include "game/ui/screen/ScaleObject.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kDesignHalfWidth = 5.4f, kDesignHalfHeight = 9.6f;
constexpr float kWidestAspect = 0.75f;

// The fitted width in world units for the current screen.
float FittedWidth(const engine::Camera& camera) {
  const float tallness = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  // On 1080 x 2340 this is 2 x 11.7 x 0.4615 = 10.8; on 1536 x 2048 both limits apply, 2 x 9.6 x
  // 0.75 = 14.4.
  return 2 * std::max(tallness * kDesignHalfWidth, kDesignHalfHeight) * std::min(camera.aspect(), kWidestAspect);
}

}  // namespace

void ScaleObject::Start() {
  const engine::Camera* camera = engine::Camera::main();
  if (!objectScale || !camera) return;
  const float w = FittedWidth(*camera);
  const float height = objectScale->size().y;
  // The size is set before scaling, so it is divided by the local x scale: 10.8 at scale 2 is set
  // as 5.4.
  objectScale->SetSize({w / objectScale->transform().localScale().x, height});
  if (boxScale) boxScale->SetSize({w / boxScale->transform().localScale().x, height});
}
