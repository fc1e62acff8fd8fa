/*
 * A routine started on enable waits for the fall, then checks distance and time every frame and
 * fires a ring when either is due.
 */
#include "game/combat/guns/Drop_AttackBulletCircle.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

void Drop_AttackBulletCircle::OnEnable() { StartRoutine(RingRoutine()); }

engine::Routine Drop_AttackBulletCircle::RingRoutine() {
  const float root = transform().position().y;
  engine::Vector2 lastRing = transform().position();
  co_await engine::WaitUntil{[this, root] { return transform().position().y < root - 1; }};
  // Due at once, so the first ring needs no further wait.
  double nextRing = engine::Time::time();
  for (;;) {
    const engine::Vector2 now = transform().position();
    if (engine::Vector2::Distance(now, lastRing) >= dist || engine::Time::time() >= nextRing) {
      Ring();
      // Either trigger restarts both measures, so a ring set off by distance also puts off the
      // timed one.
      lastRing = now;
      nextRing = engine::Time::time() + rate;
    }
    co_await engine::NextFrame{};
  }
}

void Drop_AttackBulletCircle::Ring() {
  if (numberFragment < 1) return;
  const int a = engine::Random::Global().Range(-10, 10);  // -10 to 9
  const float step = 360.f / static_cast<float>(numberFragment);
  ChildShot(transform().position()).FireFan(numberFragment, static_cast<float>(a), step, radius);
}
