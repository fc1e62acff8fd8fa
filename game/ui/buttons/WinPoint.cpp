/*
 * Passes a board's request on to the animator, which must be set beforehand.
 */
#include "game/ui/buttons/WinPoint.h"

#include "engine/anim/Animator.h"

void WinPoint::SetPointActive() { anim->SetTrigger("Active"); }
