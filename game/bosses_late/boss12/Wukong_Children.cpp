/*
 * Ties attacks to clips by a flag: starting one clears it and leaves a routine waiting, and the
 * clip's event, found by its registered name, sets it and so lets the callback run. Clones move by
 * a single routine that follows a precomputed path.
 */
#include "game/bosses_late/boss12/Wukong_Children.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/World.h"
#include "game/bosses_late/frame/WallBouncePath.h"

using engine::Vector3;

namespace {

const bool kCallable = (engine::MethodRegistry::Register<Wukong_Child1>("EndAttack", &Wukong_Child1::EndAttack), true);

}  // namespace

Wukong_Child1::~Wukong_Child1() { (void)kCallable; }

void Wukong_Child1::StartAttack(std::function<void()> callback) {
  // Cleared before the wait starts; a flag left set by the last attack would release the new wait
  // at once.
  attack = false;
  if (animator) animator->SetTrigger("Attack");
  StartRoutine(WaitAttack(std::move(callback)));
}

void Wukong_Child1::StopAttack() {
  if (animator) animator->SetTrigger("Idle");
}

engine::Routine Wukong_Child1::WaitAttack(std::function<void()> callback) {
  co_await engine::WaitUntil{[this] { return attack; }};
  if (callback) callback();
}

void Wukong_Child2::SetMove(float angle) { StartRoutine(MoveBullet(angle)); }

std::vector<Vector3> Wukong_Child2::GetReflexPoints(float angle) const {
  return WallBouncePath(transform().position(), angle, maxReflexCount);
}

engine::Routine Wukong_Child2::MoveBullet(float angle) {
  const std::vector<Vector3> path = GetReflexPoints(angle);
  // Without a second point there is nowhere to fly, and the drift below is skipped as well.
  if (path.size() < 2) co_return;
  for (std::size_t i = 1; i < path.size();) {
    transform().SetPosition(
        Vector3::MoveTowards(transform().position(), path[i], startSpeed * engine::Time::deltaTime()));
    // On to the next point in the frame it arrives.
    while (i < path.size() && transform().position() == path[i]) ++i;
    co_await engine::NextFrame{};
  }
  // Has no end of its own: the clone drifts until the routine is stopped from outside.
  for (;;) {
    transform().SetPosition(transform().position() + transform().right() * (startSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}
