#include "game/ui/rewards/EffectMove.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/helpers/GetPosPlugin.h"

namespace BE {

namespace {

// Positions closer than this count as the same.
bool SamePlace(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

void EffectMove::Move(engine::Vector3 positionMediate, engine::Transform& end, float speed) {
  StartRoutine(Fly(positionMediate, engine::Ref<engine::Transform>(end), speed));
}

engine::Routine EffectMove::Fly(engine::Vector3 bend, engine::Ref<engine::Transform> end, float speed) {
  // Below 1 a seed would never move along its curve and never come free again.
  speed = std::max(speed, kMinSpeed);
  const float spacing = speed * 0.1f;
  const engine::Vector3 controls[] = {transform().position(), bend, end->position()};
  std::vector<engine::Vector3> curve;
  GetPosPlugin::GetLisPosBezier(controls, curve, spacing, false);

  engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
  const std::size_t count = curve.size();
  const std::size_t advance = static_cast<std::size_t>(std::floor(speed));
  const float fadeIn = count > 0 ? 0.5f / static_cast<float>(count) * 5 : 0;
  float alpha = 0.5f;
  for (std::size_t i = 0; i < count; i += advance) {
    renderer->SetColor({1, 1, 1, std::min(alpha, 1.f)});
    alpha += fadeIn;
    transform().SetPosition(curve[i]);
    co_await engine::NextFrame{};
  }
  // The counter may have moved while the seed flew: follow it.
  while (end != nullptr && !SamePlace(transform().position(), end->position())) {
    transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), end->position(), spacing));
    co_await engine::NextFrame{};
  }
  if (onEnd) onEnd();
  gameObject().SetActive(false);
}

}  // namespace BE
