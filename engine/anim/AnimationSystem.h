#pragma once
// The frame's animation phase: every running animator and skeleton advances once per frame,
// after Update and the routines and before LateUpdate, in the order they became active.
// Players that become active during the phase start in the next frame.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class World;
}

namespace engine::anim {

class AnimationPlayer;

class AnimationSystem {
 public:
  // The frame loop's call; does nothing in a world without players.
  static void Advance(World& world);

  // The system of a world, made on first use.
  static AnimationSystem& Of(World& world);
  void Add(AnimationPlayer& player);
  void Remove(AnimationPlayer& player);

 private:
  void Step(World& world);
  void Compact();

  std::vector<Ref<AnimationPlayer>> players_;
  std::size_t holes_ = 0;
};

}  // namespace engine::anim
