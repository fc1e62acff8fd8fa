/*
 * Runs a two-turn fight in which the number of living gun parts decides when a turn ends.
 * OpenParts sets countGunCanHit, OnGunDie counts it down, and at zero either turn 2 or the death
 * sequence begins. Turn 2 loops without end on clips whose ended event sets attack2Ended, so only
 * stopping its routine gets out of it.
 */
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/mini_bosses/mb1/MiniBoss1_Events.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/ui/effects/VibrateCamera.h"

void MiniBoss1_Director::Awake() {
  // The damage is scaled once here; a later change to laserDamage has no effect on hits.
  laserDamager = Damager(Enemy_Get_Datas::GetDamagePowered(laserDamage));
  ReportImpacts(laserGuns, [self = engine::Ref<MiniBoss1_Director>(this)](engine::Transform& target) {
    if (self) self->OnLaserImpact(target);
  });
}

void MiniBoss1_Director::WireBridge() {
  if (eventScript)
    eventScript->onAttack2Ended = [self = engine::Ref<MiniBoss1_Director>(this)] {
      if (self) self->attack2Ended = true;
    };
}

void MiniBoss1_Director::OnLaserImpact(engine::Transform& target) { LaserHit(target, laserDamager); }

engine::Routine MiniBoss1_Director::WarningBossAppear() {
  co_await Warn();
  if (bossAnimator) bossAnimator->SetTrigger("Appear");
  Boss_Appear::PlayBossMusic();
  co_await engine::WaitForSeconds{kTurn1Delay};
  BossAttackTurn1();
}

engine::Routine MiniBoss1_Director::BossAttackTurn1_2() {
  if (bossAnimator) bossAnimator->SetTrigger("Attack1.2");
  co_return;
}

// Counts one part out and acts on what is left. With three parts in turn 1, the deaths leave 2, 1
// and 0: the first two play the flinch, the third starts turn 2 and raises countTurn to 1. In turn
// 2 deaths above zero only sound and shake.
void MiniBoss1_Director::OnGunDie(engine::GameObject&) {
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  if (countGunCanHit > 0) --countGunCanHit;
  if (countTurn == 0 && countGunCanHit > 0) attackCoroutine = StartRoutine(BossAttackTurn1_2());
  if (countGunCanHit != 0) return;
  StopRoutine(attackCoroutine);
  if (countTurn == 1) {
    // Ends the endless clip chain before Die starts, since Die would be stopped too if it came
    // first.
    StopAllRoutines();
    StartRoutine(Die());
  } else if (countTurn == 0) {
    attackCoroutine = StartRoutine(BossAttackTurn2());
  }
  ++countTurn;
}

// The clips form two groups: Attack2, 2.0 and 2.2 lead to 2.0 or 2.1, while 2.1 and 2.3 lead to
// 2.3 or 2.2. A draw of exactly 60 takes the lower branch. Draws of 75, 30 and 80 from Attack2
// give 2.1, 2.3 and 2.2.
std::string MiniBoss1_Director::NextAttack2(const std::string& current, float x) {
  const bool firstPair = current == "Attack2" || current == "Attack2.0" || current == "Attack2.2";
  if (firstPair) return x > 60 ? "Attack2.1" : "Attack2.0";
  return x > 60 ? "Attack2.2" : "Attack2.3";
}

engine::Routine MiniBoss1_Director::BossAttackTurn2() {
  countGunCanHit = OpenParts(allGunCanHitTurn2, false);
  for (const auto& gun : laserGuns)
    if (gun) gun->SetActive(false);
  std::string clip = "Attack2";
  while (true) {
    co_await PlayClip(bossAnimator.get(), clip, attack2Ended);
    clip = NextAttack2(clip, engine::Random::Global().Range(0.f, 100.f));
  }
}

engine::Routine MiniBoss1_Director::Die() {
  VibrateCamera::ActionVibrateStatic(100, 0.15f);
  if (bossAnimator) {
    bossAnimator->SetEnabled(false);
    Explode(bossAnimator->transform().position());
  }
  co_await engine::WaitForSeconds{kVanishDelay};
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy12, 1);
  // Tested again because the body may have been destroyed during the wait.
  if (bossAnimator) bossAnimator->gameObject().SetActive(false);
  co_await engine::WaitForSeconds{kDefeatDelay};
  ReportDefeat();
}
