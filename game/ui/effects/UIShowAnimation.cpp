/*
 * Tests the reference first, since the activity check reads through it.
 */
#include "game/ui/effects/UIShowAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void UIShowAnimation::PlayAnimation() {
  if (animator && animator->gameObject().activeInHierarchy()) animator->Play("UIShow");
}
