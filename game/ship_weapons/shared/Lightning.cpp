/*
 * Shows, moves and hides a two-point line with its end effects. `actived` records whether the line
 * is shown, so the visibility work runs only on a change while the end points are written on every
 * placing call. The texture scroll in Update runs apart from that flag.
 */
#include "game/ship_weapons/shared/Lightning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace {
constexpr float kMaxInitialOffset = 5;
}

void Lightning::OnEnable() {
  // A random start offset keeps lines enabled together from scrolling in the same phase.
  initialBeamOffset = engine::Random::Global().Range(0.f, kMaxInitialOffset);
  actived = false;
  // Outside the home scene the effects are placed in world space by SetLightning.
  if (world().scenes().GetActiveScene().name == "Home") return;
  ShowEffects(false);
  // Once detached, the effects no longer follow this object and move only through SetLightning.
  for (engine::Transform* effect : {rayMuzzle.get(), rayImpact.get()})
    if (effect) effect->SetParent(nullptr);
}

void Lightning::Update() {
  if (!AnimateUV) return;
  animateUVTime += engine::Time::deltaTime();
  // The offset runs from initialBeamOffset to about UVTime beyond it, then jumps back to the
  // start.
  if (animateUVTime > 1) animateUVTime = 0;
  if (lineRenderer) lineRenderer->material().SetMainTextureOffset({initialBeamOffset + animateUVTime * UVTime, 0});
}

void Lightning::SetLightning(engine::Vector3 start, engine::Vector3 end) {
  if (!actived) {
    ShowEffects(true);
    // The two points must exist before SetPosition writes indices 0 and 1; hiding the line sets
    // the count back to 0.
    if (lineRenderer) lineRenderer->SetPositionCount(2);
    actived = true;
  }
  if (rayMuzzle) rayMuzzle->SetPosition(start);
  if (rayImpact) rayImpact->SetPosition(end);
  if (lineRenderer) {
    lineRenderer->SetPosition(0, start);
    lineRenderer->SetPosition(1, end);
  }
}

void Lightning::SetLightning() {
  if (!actived) return;
  ShowEffects(false);
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  actived = false;
}

void Lightning::ShowEffects(bool shown) {
  for (engine::Transform* effect : {rayMuzzle.get(), rayImpact.get()})
    if (effect) effect->gameObject().SetActive(shown);
}
