/*
 * Turns each call of OnClick into a trigger on the animator, which has to be assigned by then.
 */
#include "game/ui/effects/FunPlayAnimation.h"

#include "engine/anim/Animator.h"

void FunPlayAnimation::OnClick() { animator->SetTrigger("Action"); }
