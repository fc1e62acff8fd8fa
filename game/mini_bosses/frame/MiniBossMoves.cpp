/*
 * Both MoveObject overloads wrap their target in a function that fills in the goal and tells
 * whether there still is one, then hand it to the shared Move routine. Move waits out the delay,
 * steps the object once per frame and reports the arrival. Mover and goal are expressed in the
 * same space, local or world.
 */
#include "game/mini_bosses/frame/MiniBossMoves.h"

#include <utility>

#include "engine/core/World.h"

namespace mini_boss_moves {

namespace {

engine::Vector3 PositionOf(const engine::Transform& transform, bool local) {
  return local ? transform.localPosition() : transform.position();
}

void Place(engine::Transform& transform, engine::Vector3 at, bool local) {
  if (local) transform.SetLocalPosition(at);
  else transform.SetPosition(at);
}

engine::Routine Move(engine::Ref<engine::Transform> objMove, std::function<bool(engine::Vector3&)> target, float speed,
                     float delay, std::function<void()> arrived, bool local) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  if (!objMove) co_return;
  engine::Vector3 at = PositionOf(*objMove, local);
  engine::Vector3 goal;
  // The order matters: target(goal) fills the goal that the comparison then reads. The exact
  // comparison works because `at` is never read back from the transform, and MoveTowards ends on
  // the goal itself.
  while (objMove && target(goal) && at != goal) {
    at = engine::Vector3::MoveTowards(at, goal, speed * engine::Time::deltaTime());
    Place(*objMove, at, local);
    co_await engine::NextFrame{};
  }
  // The loop also ends when the mover or the target object is gone; in that case `arrived` is not
  // called.
  if (objMove && target(goal) && arrived) arrived();
}

}  // namespace

engine::Routine MoveObject(engine::Ref<engine::Transform> objMove, engine::Ref<engine::Transform> target, float speed,
                           float delay, std::function<void()> arrived, bool local) {
  return Move(
      std::move(objMove),
      [target, local](engine::Vector3& goal) {
        if (!target) return false;
        goal = PositionOf(*target, local);
        return true;
      },
      speed, delay, std::move(arrived), local);
}

engine::Routine MoveObject(engine::Ref<engine::Transform> objMove, engine::Vector3 target, float speed, float delay,
                           std::function<void()> arrived, bool local) {
  return Move(
      std::move(objMove),
      [target](engine::Vector3& goal) {
        goal = target;
        return true;
      },
      speed, delay, std::move(arrived), local);
}

}  // namespace mini_boss_moves
