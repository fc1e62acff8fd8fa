/*
 * Flashes the listed skeleton slots by setting their black colour on a hit, and returns it to
 * black after a delay or on enabling.
 */
#include "game/enemies/parts/Skeleton_SubObj.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SkeletonRenderer.h"
#include "game/foundation/debug/Debug.h"

void Skeleton_SubObj::OnEnable() { CancelEffect(); }

void Skeleton_SubObj::OnHit() {
  Morvix::Utility::Debug::Log("TAKE DAMGE");
  engine::SetSlotsBlack(skeleton.get(), slotNames, hitColor);
  // Without this, an earlier hit's reset could cut the new flash short.
  CancelInvoke(&Skeleton_SubObj::CancelEffect);
  Invoke(&Skeleton_SubObj::CancelEffect, kFlashSeconds);
}

void Skeleton_SubObj::CancelEffect() { engine::SetSlotsBlack(skeleton.get(), slotNames, engine::Color::black()); }
