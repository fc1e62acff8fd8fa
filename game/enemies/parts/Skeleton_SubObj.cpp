#include "game/enemies/parts/Skeleton_SubObj.h"

#include "game/foundation/debug/Debug.h"

void Skeleton_SubObj::OnEnable() { CancelEffect(); }

void Skeleton_SubObj::OnHit() {
  Morvix::Utility::Debug::Log("TAKE DAMGE");
  // Our skeleton stand-in draws no slots, so the flash is the state alone.
  flashing = !slotNames.empty();
  CancelInvoke(&Skeleton_SubObj::CancelEffect);
  Invoke(&Skeleton_SubObj::CancelEffect, kFlashSeconds);
}

void Skeleton_SubObj::CancelEffect() { flashing = false; }
