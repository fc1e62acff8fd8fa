/*
 * Starts the attack as a stoppable routine after the warning; the guns wait for the entry's end.
 */
#include "game/mini_bosses/mb10/MB10_Director.h"

engine::Routine MB10_Director::WarningBossAppear() {
  co_await FrameWarning();
  attackCoroutine = StartRoutine(BossAttack());
}

engine::Routine MB10_Director::BossAttack() {
  co_await PathEntry();
  SetActive(allGunAttacks, true);
}
