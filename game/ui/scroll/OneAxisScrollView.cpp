/*
 * Moves the view port along one axis, by the pointer while a drag lasts and by MoveAdd after it.
 * The subclass supplies the limits and the targeted glide. It must also set offsetPosition before
 * the first DragAlongAxis and oldMousePosition at the end of its frame, because LastMove measures
 * from there.
 */
#include "game/ui/scroll/OneAxisScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/scroll/GlideSettle.h"

using engine::Vector3;

void OneAxisScrollView::SetEnableScrollView(bool enable) {
  enableScrollView = enable;
  if (!enable) push = false;
}

Vector3 OneAxisScrollView::GetDirection() const {
  const float t = horizontal() ? 1.f : 0.f;
  return {t, 1 - t, 0};
}

Vector3 OneAxisScrollView::GetPositionInBound(Vector3 position) const {
  float& along = Along(position);
  // The upper limit is applied last and so wins: with a lower limit of 2 and an upper one of -2, 0
  // becomes 2 and then -2.
  along = std::min(std::max(along, LowerLimit()), UpperLimit());
  return position;
}

void OneAxisScrollView::DragAlongAxis(Vector3 pointer, bool keepDepth) {
  engine::Transform& port = viewPort->transform();
  float along = Along(pointer) - Along(offsetPosition);
  if (lockBound) {
    if (along > UpperLimit() || along < LowerLimit()) {
      touchCount = engine::Input::touchCount();
      // The anchor is taken from the port's place before this move. With the list resting on a
      // limit of 6, a pointer going from 7 to 8 makes the offset 2, so a return to 7.5 puts the
      // list at 5.5.
      offsetPosition = pointer - port.localPosition();
    }
    along = std::min(std::max(along, LowerLimit()), UpperLimit());
  }
  Vector3 next{0, 0, keepDepth ? pointer.z - offsetPosition.z : 0};
  Along(next) = along;
  port.SetLocalPosition(next);
}

Vector3 OneAxisScrollView::LastMove(Vector3 pointer) const {
  const Vector3 move = pointer - oldMousePosition;
  const Vector3 axis = GetDirection();
  return {move.x * axis.x, move.y * axis.y, move.z};
}

bool OneAxisScrollView::HoldAtLimits(Vector3& p) const {
  float& along = Along(p);
  bool held = false;
  if (along > UpperLimit()) along = UpperLimit(), held = true;
  if (along < LowerLimit()) along = LowerLimit(), held = true;
  return held;
}

bool OneAxisScrollView::SpringBackIfBeyond(Vector3 at) {
  bool started = false;
  const auto springTo = [&](float limit) {
    Vector3 target = at;
    Along(target) = limit;
    StartRoutine(MoveTo(target, forceAmplitude * 10, 0));
    started = true;
  };
  if (Along(at) > UpperLimit()) springTo(UpperLimit());
  if (Along(at) < LowerLimit()) springTo(LowerLimit());
  return started;
}

engine::Routine OneAxisScrollView::MoveAdd(Vector3 direction) {
  engine::Transform& port = viewPort->transform();
  float speed = 1;
  bool exceeded = true;  // no spring-back has started yet
  for (;;) {
    const Vector3 current = port.position();
    Vector3 p = current + direction * speed;
    // The step above used the old speed, so the first one is the full last movement: at friction
    // 0.2, 0.1 is followed by 0.083, 0.069 and so on.
    speed /= 1 + friction;
    if (lockBound) {
      if (HoldAtLimits(p)) speed = 0;  // stops dead at the limit
    } else if (exceeded && SpringBackIfBeyond(current)) {
      // Cleared so that one glide starts its spring-back once; the friction steps go on beside it.
      exceeded = false;
    }
    port.SetPosition(p);

    if (speed <= 0) co_return;
    if (glide::Settled(glide::FrictionGlideRest(direction.magnitude() * speed, friction))) {
      // The last steps may have carried the list past its end: it still springs back.
      if (!lockBound && exceeded) SpringBackIfBeyond(port.position());
      co_return;
    }
    co_await engine::NextFrame{};
  }
}
