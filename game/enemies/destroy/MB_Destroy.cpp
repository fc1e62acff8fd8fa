/*
 * Spreads a WhenDie death over three seconds in a routine, while WhenHit runs the base kill steps
 * at once.
 */
#include "game/enemies/destroy/MB_Destroy.h"

#include "engine/core/GameObject.h"

void MB_Destroy::Destroy(DestroyType destroyType) {
  // WhenDone is turned away before BeginEnd, so the life stays unclaimed and a later kill still
  // counts.
  if (destroyType == DestroyType::WhenDone || !BeginEnd()) return;
  if (destroyType == DestroyType::WhenDie) OnDestroyByZeroHp();
  else OnDestroyWhenHitPlayer();
}

void MB_Destroy::OnDestroyByZeroHp() {
  CallDieCallbacks();
  StartRoutine(DieEffect());
}

engine::Routine MB_Destroy::DieEffect() {
  if (efxDefeat) efxDefeat->SetActive(true);
  co_await engine::WaitForSeconds{1};
  if (body) body->SetActive(false);
  co_await engine::WaitForSeconds{1};
  OnBusrtItems();
  co_await engine::WaitForSeconds{1};
  Destroyed();
  ReportKill();
}
