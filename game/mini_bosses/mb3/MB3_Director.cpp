/*
 * Runs the entrance and the single attack turn as chained routines: WarningBossAppear starts
 * BossAttack1, which opens the gun parts and sets countGunCanHit. OnGunDie then counts that number
 * down and, at zero, swaps the running routines for the end sequence.
 */
#include "game/mini_bosses/mb3/MB3_Director.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/GameLayer.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/ui/effects/VibrateCamera.h"

engine::Routine MB3_Director::WarningBossAppear() {
  co_await Warn();
  if (lookatPlayer) lookatPlayer->SetEnabled(false);
  Boss_Appear::PlayBossMusic();
  co_await engine::WaitForSeconds{kFirstAttackDelay};
  attackCoroutine = StartRoutine(BossAttack1());
}

engine::Routine MB3_Director::BossAttack1() {
  const engine::Vector2 start =
      path.empty() ? engine::Vector2{} : path.GetPointAtDistance(0, EndOfPathInstruction::Loop);
  co_await MoveTo({start.x, start.y, GameLayer::layerEnemy}, kEntrySpeed);
  if (lookatPlayer) lookatPlayer->SetEnabled(true);
  countGunCanHit = OpenParts(allGunCanHitTurn1, true);
  for (const auto& gun : allGunHideTurn1)
    if (gun) gun->SetActive(true);
  if (moveScript) {
    moveScript->SetPathFollower(path);
    moveScript->StartMove();
  }
}

void MB3_Director::OnGunDie(engine::GameObject&) {
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  // With 2 parts open, the first death leaves 1 and returns; the second leaves 0 and goes on to
  // the end.
  if (countGunCanHit > 0) --countGunCanHit;
  if (countGunCanHit > 0) return;
  StopRoutine(attackCoroutine);
  for (const auto& gun : allGunHideTurn1)
    if (gun) gun->SetActive(false);
  // Comes before Die is started, or it would stop Die as well.
  StopAllRoutines();
  StartRoutine(Die(lookatPlayer.get(), moveScript.get()));
}
