/*
 * Runs one routine that moves the local position to zero frame by frame, then hands over to
 * Drone_Attack.
 */
#include "game/ship/wingmen/Drone_LerpStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/ship/wingmen/Drone_Attack.h"

void Drone_LerpStart::Start() { StartRoutine(FlyIn()); }

engine::Routine Drone_LerpStart::FlyIn() {
  float speed = kStartSpeed, step = kStartStep;
  while (true) {
    const engine::Vector3 at = transform().localPosition();
    if (at.sqrMagnitude() <= 1e-10f) break;
    const float fixedStep = engine::Time::fixedDeltaTime();
    transform().SetLocalPosition(engine::Vector3::MoveTowards(at, engine::Vector3::zero(), speed * fixedStep));
    if (speed > kSlowest) {
      // The cut itself grows: with a physics step of 0.02 the speed goes 48, 47.9, 47.78, 47.64.
      speed -= step;
      step += fixedStep;
    }
    co_await engine::NextFrame{};
  }
  // Attacking starts before the event goes out, so listeners find the drone already fighting.
  if (auto* attack = gameObject().GetComponent<Drone_Attack>()) attack->StartAttack();
  EventDispatcherExtension::PostEvent(*this, EventID::OnDroneAppear);
}
