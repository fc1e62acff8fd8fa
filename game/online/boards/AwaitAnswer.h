#pragma once
// An answer that may come after the routine waiting for it has ended: the routine and the
// callback share it. The wait is bounded.
//
//   auto saved = std::make_shared<AwaitAnswer::Answer<bool>>();
//   CloudSave::Backup(uid, AwaitAnswer::Filling(saved));
//   co_await AwaitAnswer::Await<bool>(saved, 30);
//   if (!saved->done) ...  // no answer in time
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace AwaitAnswer {

template <class T>
struct Answer {
  bool done = false;
  T value{};
};

template <class T>
std::function<void(T)> Filling(const std::shared_ptr<Answer<T>>& answer) {
  return [answer](T value) {
    answer->value = std::move(value);
    answer->done = true;
  };
}

// Waits for the answer, at most `seconds` of real time.
template <class T>
engine::Routine Await(std::shared_ptr<const Answer<T>> answer, float seconds) {
  engine::World& world = engine::World::Current();
  const double giveUp = world.time().realtimeSinceStartup() + seconds;
  while (!answer->done && world.time().realtimeSinceStartup() < giveUp) co_await engine::NextFrame{};
}

}  // namespace AwaitAnswer
