/*
 * Fades a set of covers in, runs a change under them and fades them out, as one routine spread
 * over frames. A single alpha value, started from the first cover, drives them all, so covers that
 * began at different alphas are level after the first step.
 */
#include "game/hangar/device_boards/CoverFade.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace CoverFade {
namespace {

void SetAlpha(const std::vector<engine::Ref<engine::SpriteRenderer>>& covers, float alpha) {
  for (const engine::Ref<engine::SpriteRenderer>& cover : covers) {
    if (!cover) continue;
    engine::Color color = cover->color();
    color.a = alpha;
    cover->SetColor(color);
  }
}

}  // namespace

engine::Routine Run(std::vector<engine::Ref<engine::SpriteRenderer>> covers, std::function<void()> midpoint,
                    float hold) {
  // An empty list or a missing first cover starts at 0; the fades still take their time and
  // midpoint still runs.
  float alpha = !covers.empty() && covers.front() ? covers.front()->color().a : 0.f;
  while (alpha < 1) {
    // A frame of 0.02 s adds 0.1, so a full fade takes about ten frames. The min makes the last
    // step land on exactly 1, which ends the loop.
    alpha = std::min(alpha + kRate * engine::Time::deltaTime(), 1.f);
    SetAlpha(covers, alpha);
    co_await engine::NextFrame{};
  }
  if (midpoint) midpoint();
  if (hold > 0) co_await engine::WaitForSeconds{hold};
  while (alpha > 0) {
    alpha = std::max(alpha - kRate * engine::Time::deltaTime(), 0.f);
    SetAlpha(covers, alpha);
    co_await engine::NextFrame{};
  }
}

}  // namespace CoverFade
