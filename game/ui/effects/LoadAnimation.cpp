/*
 * Starts the clip from OnEnable on track 0, without looping.
 */
#include "game/ui/effects/LoadAnimation.h"

#include "engine/anim/SkeletonAnimation.h"

void LoadAnimation::OnEnable() { skeAnim->state().SetAnimation(0, stateAppear, false); }
