/*
 * Keeps the players in the order they joined and advances them in a list that may change while it
 * is walked. Each player's slot_ mirrors its index, so leaving needs no search and just empties
 * the slot, and Step closes the holes once the walk is over.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/World.h"

namespace engine::anim {

void AnimationSystem::Advance(World& world) {
  if (AnimationSystem* system = world.services().Find<AnimationSystem>()) system->Step(world);
}

AnimationSystem& AnimationSystem::Of(World& world) {
  if (AnimationSystem* system = world.services().Find<AnimationSystem>()) return *system;
  return world.services().Set(std::make_unique<AnimationSystem>());
}

void AnimationSystem::Add(AnimationPlayer& player) {
  if (player.slot_ >= 0) return;
  player.slot_ = static_cast<int>(players_.size());
  players_.emplace_back(player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
  if (player.slot_ < 0) return;
  players_[static_cast<std::size_t>(player.slot_)].reset();
  player.slot_ = -1;
  ++holes_;
}

void AnimationSystem::Step(World& world) {
  const TimeState& time = world.time();
  const std::size_t count = players_.size();  // players added meanwhile wait for the next frame
  // Walked by index, since a player added during Advance may make the vector reallocate.
  for (std::size_t i = 0; i < count; ++i)
    if (AnimationPlayer* player = players_[i].get()) player->Advance(time);
  if (holes_ > 0) Compact();
}

void AnimationSystem::Compact() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < players_.size(); ++i) {
    AnimationPlayer* player = players_[i].get();
    if (!player) continue;
    // The slot has to follow the move, or a later Remove would empty another player's place: with
    // slots A, hole, B, player B goes from 2 to 1.
    player->slot_ = static_cast<int>(kept);
    if (kept != i) players_[kept] = std::move(players_[i]);
    ++kept;
  }
  players_.resize(kept);
  holes_ = 0;
}

}  // namespace engine::anim
