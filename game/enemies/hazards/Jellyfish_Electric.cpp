/*
 * Runs two routines side by side for as long as isChecking holds. CheckTarget repeats a hop, an
 * optional turn and a second's rest; CheckCollider tests for touch in every frame, also during the
 * turn and the rest. Crossing the border during a hop clears isChecking, which stops both.
 */
#include "game/enemies/hazards/Jellyfish_Electric.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

constexpr float kTouch = 0.5f;
constexpr float kHop = 2, kHopTop = 4, kHopRise = 0.2f, kHopFall = 0.1f, kHopLeast = 0.2f, kTurnRate = 10;

}  // namespace

void Jellyfish_Electric::OnEnable() {
  isChecking = true;
  target = GP_Datas::Instance().player;
  StartRoutine(CheckTarget());
  StartRoutine(CheckCollider());
  // Touch is measured by distance, so the collider can stay off; OnCollided still uses it to find
  // the body's adapter.
  if (col) col->SetEnabled(false);
}

void Jellyfish_Electric::SetTrigger(const char* trigger) {
  if (anim) anim->SetTrigger(trigger);
}

engine::Routine Jellyfish_Electric::CheckTarget() {
  spd = spdStart;
  while (isChecking) {
    // With no ship or mover it tries again next frame instead of ending, so the routine survives a
    // gap.
    if (!target || !parentMove) {
      co_await engine::NextFrame{};
      continue;
    }
    engine::Vector3 start = parentMove->position();
    start.z = GameLayer::layerEnemy;
    parentMove->SetPosition(start);
    SetTrigger("Move");
    float s = 0;
    bool rising = true;
    // The hop is measured from where it began, in the plane, and ends on the first frame that is 2
    // units away or more.
    while (isChecking &&
           engine::Vector2::Distance({parentMove->position().x, parentMove->position().y}, {start.x, start.y}) < kHop) {
      if (rising) {
        // The speed changes per frame: it climbs by 0.2 to 4 in about 20 frames, then drops by 0.1
        // a frame. The floor of 0.2 keeps it moving, so a hop cannot stall short of its length.
        s += kHopRise;
        if (s > kHopTop) {
          s = kHopTop;
          rising = false;
        }
      } else {
        s = std::max(kHopLeast, s - kHopFall);
      }
      const engine::Vector3 down = parentMove->rotation() * engine::Vector3{0, -1, 0};
      parentMove->SetPosition(parentMove->position() + down * (s * engine::Time::deltaTime()));
      if (LeftTheBorder()) isChecking = false;
      co_await engine::NextFrame{};
    }
    if (!isChecking) co_return;
    if (target && DistanceToShip() < radius && parentMove->position().y > target->position().y + 0.5f) {
      const engine::Vector3 to = target->position() - parentMove->position();
      // acos gives only 0 to 180, so the sign comes from whether the ship is lower. The 90 is
      // added because the body faces along its downward axis: a ship 2 right and 2 down gives 45,
      // then -45, and a goal of 45; one straight below gives 0. The 1e-6 avoids a division by
      // zero.
      float a = std::acos(std::clamp(to.x / std::max(1e-6f, std::hypot(to.x, to.y)), -1.f, 1.f)) * engine::kRad2Deg;
      if (target->position().y < parentMove->position().y) a = -a;
      const engine::Quaternion goal = engine::Quaternion::Euler(0, 0, a + 90);
      while (parentMove && engine::Quaternion::Angle(parentMove->rotation(), goal) >= 0.1f) {
        // Each frame closes a share of the angle that is left, a sixth at 60 frames a second, so
        // the turn slows toward its goal and needs the 0.1 degree cutoff to finish.
        const float t = std::clamp(kTurnRate * engine::Time::deltaTime(), 0.f, 1.f);
        parentMove->SetRotation(engine::Quaternion::Lerp(parentMove->rotation(), goal, t));
        co_await engine::NextFrame{};
      }
    }
    SetTrigger("Idle");
    co_await engine::WaitForSeconds{1};
    if (target && DistanceToShip() < kTouch) OnCollided();
    co_await engine::NextFrame{};
  }
}

engine::Routine Jellyfish_Electric::CheckCollider() {
  while (isChecking) {
    // There is no pause between discharges: contact posts an EMP in each frame it lasts.
    if (target && DistanceToShip() < kTouch) OnCollided();
    co_await engine::NextFrame{};
  }
}

void Jellyfish_Electric::OnCollided() {
  Obj_Collider* adapter = col ? Obj_Collider::Of(*col) : nullptr;
  IDamageable* struck = adapter ? adapter->GetIDamageable() : nullptr;
  if (!struck) return;
  // The hit goes to the jellyfish's own body and carries 0, so the touch costs it no health.
  // Without an adapter and a damage interface no EMP is posted.
  Damager discharge(0);
  struck->TakeDamage(discharge, false);
  EventDispatcherExtension::PostEvent(*this, EventID::EMPAttack);
}
