/*
 * Passes each activation on to the animator as a trigger; `anim` has to be assigned before that.
 */
#include "game/ui/effects/AutoAnimation.h"

#include "engine/anim/Animator.h"

void AutoAnimation::OnEnable() { anim->SetTrigger("UIMap"); }
