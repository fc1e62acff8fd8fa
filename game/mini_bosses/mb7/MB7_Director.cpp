/*
 * Runs the fight as one endless routine, with clip events and the part's death coming in from
 * outside. Each clip is awaited before the next step, so this loop switches the gun bank only
 * between clips.
 */
#include "game/mini_bosses/mb7/MB7_Director.h"

#include "engine/core/GameObject.h"
#include "game/combat/guns/Gun_Attack.h"

engine::Routine MB7_Director::WarningBossAppear() {
  co_await FrameWarning();
  attackCoroutine = StartRoutine(BossAttack1());
}

void MB7_Director::ActiveGuns(bool active) {
  for (const auto& gun : allGunAttacks1)
    if (gun) gun->SetActive(active);
}

engine::Routine MB7_Director::BossAttack1() {
  co_await PathEntry();
  co_await engine::WaitForSeconds{1};
  ActiveGuns(true);
  co_await Play("Attack1");
  // Counts 0, 1 and 2 play Attack1, Attack2 and Attack1. The reset at 2 makes the next count 0
  // again, which gives the second Attack1 before the next Attack2.
  for (int counter = 0;;) {
    const int played = counter++;
    if (played == 1) {
      ActiveGuns(false);
      co_await Play("Attack2");
    } else if (played == 2) {
      ActiveGuns(true);
      counter = 0;
      co_await Play("Attack1");
    } else {
      co_await Play("Attack1");
    }
  }
}

void MB7_Director::OnAttackStartEvent() {
  if (gunBigCenter && gunBigCenter->transform().childCount() > 0)
    gunBigCenter->ShootOnBarrel(gunBigCenter->transform().GetChild(0));
}

void MB7_Director::OnGunDie(engine::GameObject&) { EndOnPartDeath(allGunAttacks1); }
