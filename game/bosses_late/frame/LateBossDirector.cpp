/*
 * Runs a late boss from its warning to its defeat as a chain of routines and death callbacks.
 * Appear starts the warning, which starts phase 0; activating a part hooks its death to OnPartDie,
 * which by default stops the running phase and starts the next. countTurn links the two as the
 * index of the part being fought. isAnimationEnded carries a clip's end to the waiting routine,
 * and defeated_ keeps Defeat from reporting twice.
 */
#include "game/bosses_late/frame/LateBossDirector.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/ui/effects/VibrateCamera.h"

void LateBossDirector::Appear(std::function<void()> appeared) {
  onAppeared = std::move(appeared);
  WireBridge();
  StartRoutine(WarningBossAppear());
}

engine::Routine LateBossDirector::WarningBossAppear() {
  if (HitBoxesOffDuringWarning()) SetHitBoxes(false);
  co_await engine::WaitForEndOfFrame{};
  Boss_Appear::RaiseWarning();
  co_await engine::WaitForSeconds{Boss_Appear::kWarningSeconds};
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  co_await engine::WaitForSeconds{Boss_Appear::kSilenceSeconds};
  if (onAppeared) onAppeared();
  Boss_Appear::PlayBossMusic();
  // The handle is kept so that a part's death can stop the phase; OpenNextPhase overwrites it with
  // the next one.
  attackCoroutine = StartRoutine(Phase(0));
}

void LateBossDirector::BeginHandshake(std::string_view trigger) {
  if (animatorParent) animatorParent->SetTrigger(trigger);
  // Cleared for each clip, or the ended event of the previous one would end this wait at once.
  isAnimationEnded = false;
  handshake_.Begin(trigger);
}

bool LateBossDirector::HandshakeOver() {
  return isAnimationEnded || handshake_.TimedOut(animatorParent.get(), gameObject().name());
}

engine::Routine LateBossDirector::OpenFirstPhase() {
  SetHitBoxes(false);
  co_await PlayClip("Appear");
  SetHitBoxes(true);
  ActivatePart(0);
}

// The trigger is taken by value so that the coroutine frame owns the text while the routine is
// suspended; a view could outlast the caller's string.
engine::Routine LateBossDirector::OpenPhase(int part, std::string transformTrigger) {
  ActivatePart(part);
  co_await PlayClip(transformTrigger);
  SetHitBoxes(true);
}

void LateBossDirector::ActivatePart(int part) {
  // An index past the end or an empty slot is skipped quietly, and the phase's clips still play.
  // The index must be zero or more.
  if (part >= static_cast<int>(allHpParents.size()) || !allHpParents[part]) return;
  engine::GameObject& object = *allHpParents[part];
  object.SetActive(true);
  if (auto* alive = object.GetComponent<IAlive>())
    alive->SetDieCallback([self = engine::Ref<LateBossDirector>(this)](engine::GameObject& dying) {
      if (self) self->OnPartDie(dying);
    });
}

void LateBossDirector::SetHitBoxes(bool enabled) {
  for (const auto& box : allObjColliders)
    if (box)
      if (auto* collider = box->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void LateBossDirector::PointHitBoxesAt(int part) {
  if (part >= static_cast<int>(allHpParents.size()) || !allHpParents[part]) return;
  for (const auto& box : allObjColliders) {
    if (!box) continue;
    box->rootTransform = allHpParents[part]->transform();
    box->Init(true);
  }
}

void LateBossDirector::PartFell() {
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  EnemySound::PlaySoundGunDie();
  if (countGunCanHit > 0) --countGunCanHit;
  StopRoutine(attackCoroutine);
  StopAttacks();
  SetHitBoxes(false);
}

void LateBossDirector::OpenNextPhase() {
  if (allHpParents[countTurn]) allHpParents[countTurn]->SetActive(false);
  PointHitBoxesAt(countTurn + 1);
  attackCoroutine = StartRoutine(Phase(countTurn + 1));
}

void LateBossDirector::OnGunDie(engine::GameObject&) {
  PartFell();
  const int last = static_cast<int>(allHpParents.size()) - 1;
  if (countTurn < last) {
    OpenNextPhase();
  } else if (countTurn == last) {
    LastPartFell("Die", kDefeatDelay);
  }
  // Counted last, because OpenNextPhase takes countTurn as the index of the fallen part. With
  // three parts the deaths see 0, 1 and 2: the first two open phases 1 and 2, the third plays Die
  // and leaves 3, which matches neither branch.
  ++countTurn;
}

void LateBossDirector::LastPartFell(std::string_view trigger, float delay) {
  // The phase routine and the held attacks are stopped already; what runs without a handle
  // (a burst, a ring, a sweep under way) plays out to its own end.
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy12, 1);
  VibrateCamera::ActionVibrateStatic(50, 0.15f);
  EnemySound::PlaySoundBossDie();
  if (animatorParent) animatorParent->SetTrigger(trigger);
  Invoke(&LateBossDirector::Defeat, delay);
}

void LateBossDirector::Defeat() {
  if (defeated_) return;
  // Set before the reports, so a call that comes back in through them returns at once.
  defeated_ = true;
  VibrateCamera::ActionVibrateStatic(50, 0.2f);
  if (!parentDestroy) return;
  parentDestroy->OnBusrtItems();
  parentDestroy->OnDefeated(false);
}

void LateBossDirector::OnZeroHP(engine::GameObject&) {
  if (countGunCanHit > 0) --countGunCanHit;
  StopRoutine(attackCoroutine);
  SetHitBoxes(false);
  // Must come before IEDelayDie is started below, or it would cancel the boss's own death
  // sequence.
  StopAllRoutines();
  if (countTurn == 0) {
    VibrateCamera::ActionVibrateStatic(100, 0.15f);
    DieExplosion();
    if (offWhenDie) offWhenDie->SetActive(false);
    StartRoutine(IEDelayDie(false));
  }
  ++countTurn;
}

void LateBossDirector::DieExplosion() {
  if (!pointDieFx) return;
  if (engine::GameObject* blast = PoolingManager::GetObject(kDieExplosionId)) {
    const engine::Vector3 at = pointDieFx->position();
    // Placed before it is switched on, so the blast does not show at the spot of its last use.
    blast->transform().SetPosition({at.x, at.y, at.z - 1});
    blast->SetActive(true);
  }
}

engine::Routine LateBossDirector::IEDelayDie(bool pool) {
  co_await engine::WaitForSeconds{kDefeatDelay};
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(30, 0.2f);
  EnemySound::PlaySoundBossDie();
  if (parentDestroy) parentDestroy->OnBusrtItems();
  co_await engine::WaitForSeconds{kDefeatDelay};
  // From here a call to Defeat returns at once and cannot report this death again.
  defeated_ = true;
  if (parentDestroy) parentDestroy->OnDefeated(pool);
}

BulletCallback LateBossDirector::HitWith(const float& nominal) {
  // The callback keeps the address of nominal, not its value. The damage is read at the hit, so a
  // change made in flight counts, and the float must outlive the bullets fired with it; a
  // temporary will not do.
  return [self = engine::Ref<LateBossDirector>(this), damage = &nominal](engine::GameObject* touched, engine::Vector3) {
    if (!self || !touched) return;
    Damager hit(Enemy_Get_Datas::GetDamagePowered(*damage));
    Obj_Collider::Damage(touched, hit);
  };
}

void LateBossDirector::Fire(int id, engine::Vector3 at, float angle, float speed, float lifetime,
                            const float& nominal) {
  EnemyShot shot{.id = id,
                 .position = {at.x, at.y, GameLayer::layerBullet},
                 .angle = angle,
                 .speed = speed,
                 .lifetime = lifetime,
                 .targetLayer = targetLayer};
  shot.onCollision = HitWith(nominal);
  shot.Fire();
}
