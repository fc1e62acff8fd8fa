/*
 * Animates the slots toward the chosen or the resting pose, one routine a slot. A new choice stops
 * the running routines first, as two on one slot would pull it both ways. Since they step from the
 * slot's present scale and position, a change of choice midway gives no jump.
 */
#include "game/upgrades/techlab_board/TechDemo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace {

float Toward(float at, float target, float step) {
  return at < target ? std::min(at + step, target) : std::max(at - step, target);
}

}  // namespace

void TechDemo::OnClickSlot(int index) {
  for (engine::RoutineHandle& running : allCoroutines) {
    if (running) StopRoutine(running);
    running = {};
  }
  if (!parentDemoNew) return;
  for (int i = 0; i < parentDemoNew->childCount() && i < kSlots; ++i)
    allCoroutines[static_cast<std::size_t>(i)] = StartRoutine(Animate(*parentDemoNew->GetChild(i), i == index));
}

void TechDemo::OnClickButtonSlot(int index) {
  if (onClick) onClick(index);
}

engine::Routine TechDemo::Animate(engine::Transform& slot, bool chosen) {
  const float scaleTo = chosen ? kLarge : kSmall, xTo = chosen ? kOutX : kBackX;
  // A full change takes all 16 frames, 0.0325 in scale and 0.0125 in x a frame; a shorter one
  // arrives early and holds.
  constexpr float kScaleStep = (kLarge - kSmall) / kFrames, kMoveStep = (kOutX - kBackX) / kFrames;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float scale = Toward(slot.localScale().x, scaleTo, kScaleStep);
    slot.SetLocalScale({scale, scale, slot.localScale().z});
    engine::Vector3 at = slot.localPosition();
    at.x = Toward(at.x, xTo, kMoveStep);
    slot.SetLocalPosition(at);
    co_await engine::NextFrame{};
  }
}
