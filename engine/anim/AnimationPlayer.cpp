/*
 * Joins the world's AnimationSystem on enable and leaves it on disable before calling Stopped.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationSystem.h"

namespace engine::anim {

void AnimationPlayer::OnEnable() { AnimationSystem::Of(world()).Add(*this); }

void AnimationPlayer::OnDisable() {
  AnimationSystem::Of(world()).Remove(*this);
  Stopped();
}

}  // namespace engine::anim
