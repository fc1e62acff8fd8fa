/*
 * Moves an object with one coroutine per move. The public entries build the coroutine and hand it
 * to Restart, which places and activates the object, stops the previous move and starts the new
 * one. The coroutines share StepTowards and differ in what ends them: arrival or a deadline.
 * `moving` keeps the handle by which the next call stops the current move.
 */
#include "game/ui/effects/ObjectMove.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Positions closer than this count as the same.
bool SamePlace(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

void Run(const std::function<void()>& ended) {
  if (ended) ended();
}

}  // namespace

void ObjectMove::SetMoveToTarget(engine::Vector3 start, engine::Transform& target, std::function<void()> ended) {
  // A delay of 0 skips the wait, so the first step falls inside this call.
  Restart(start, MoveTo(&target, 0, std::move(ended)));
}

void ObjectMove::SetMoveToTargetDelay(engine::Vector3 start, engine::Transform& target, float delay,
                                      std::function<void()> ended) {
  Restart(start, MoveTo(&target, delay, std::move(ended)));
}

void ObjectMove::SetMoveToTarget(engine::Vector3 start, engine::Transform& target, float timeOut,
                                 std::function<void()> ended) {
  Restart(start, MoveToTimeOut(&target, timeOut, std::move(ended)));
}

void ObjectMove::SetMoveToPosition(engine::Vector3 start, engine::Vector3 target, std::function<void()> ended) {
  Restart(start, MoveTo(target, std::move(ended)));
}

void ObjectMove::Restart(engine::Vector3 start, engine::Routine move) {
  // The position comes first because StartRoutine already takes the new move's first step,
  // measured from here.
  transform().SetPosition(start);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  // The replaced move is dropped without running its `ended`.
  if (moving) StopRoutine(moving);
  // A move that ends in its first step may already have started the next one from `ended`.
  if (engine::RoutineHandle started = StartRoutine(std::move(move))) moving = started;
}

void ObjectMove::StepTowards(engine::Vector3 target) {
  // MoveTowards does not pass the target, so a step longer than the distance left lands exactly on
  // it.
  transform().SetPosition(
      engine::Vector3::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime()));
}

engine::Routine ObjectMove::MoveTo(engine::Ref<engine::Transform> target, float delay, std::function<void()> ended) {
  if (delay > 0) co_await engine::WaitForSeconds{delay};
  // A destroyed target compares equal to null, which leaves the loop without running `ended`.
  while (target != nullptr) {
    // The check precedes the step: a start on the target ends at once, while a later arrival is
    // reported the frame after the last step.
    if (SamePlace(transform().position(), target->position())) {
      Run(ended);
      co_return;
    }
    StepTowards(target->position());
    co_await engine::NextFrame{};
  }
}

engine::Routine ObjectMove::MoveTo(engine::Vector3 target, std::function<void()> ended) {
  while (!SamePlace(transform().position(), target)) {
    StepTowards(target);
    co_await engine::NextFrame{};
  }
  Run(ended);
}

engine::Routine ObjectMove::MoveToTimeOut(engine::Ref<engine::Transform> target, float timeOut,
                                          std::function<void()> ended) {
  // Counted from the routine's first step; a time-out of 0 is already due there, so `ended` runs
  // before the object moves.
  const double deadline = engine::Time::time() + timeOut;
  while (target != nullptr) {
    if (engine::Time::time() >= deadline) {
      Run(ended);
      co_return;
    }
    StepTowards(target->position());
    co_await engine::NextFrame{};
  }
}
