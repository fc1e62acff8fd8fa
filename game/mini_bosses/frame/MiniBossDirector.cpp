/*
 * Supplies the stages of a mini-boss fight as routines and helpers. Appear stores the hub's
 * callback, wires the clip events and starts the derived director's WarningBossAppear, which can
 * await Warn to make that callback run. During the fight the helpers start clips, register parts,
 * slide objects and fire bullets. Die plays the end and finishes in ReportDefeat. BeginClip arms
 * the handshake that the wait returned by PlayClip polls.
 */
#include "game/mini_bosses/frame/MiniBossDirector.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/ui/effects/VibrateCamera.h"

// The callback is stored and the bridge wired before the routine starts, so both are in place for
// whatever its first steps use.
void MiniBossDirector::Appear(std::function<void()> appeared) {
  onAppeared = std::move(appeared);
  WireBridge();
  StartRoutine(WarningBossAppear());
}

engine::Routine MiniBossDirector::Alarm(int shakeSteps, float shakeLevel, float waitSeconds, float lateSeconds) {
  co_await engine::WaitForEndOfFrame{};
  if (lateSeconds > 0) co_await engine::WaitForSeconds{lateSeconds};
  Boss_Appear::RaiseWarning(shakeSteps, shakeLevel);
  co_await engine::WaitForSeconds{waitSeconds};
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  co_await engine::WaitForSeconds{Boss_Appear::kSilenceSeconds};
}

engine::Routine MiniBossDirector::Warn(int shakeSteps, float shakeLevel, float waitSeconds, float lateSeconds) {
  co_await Alarm(shakeSteps, shakeLevel, waitSeconds, lateSeconds);
  // Reached only when Alarm has run to its end; a director that awaits Alarm alone has to call
  // onAppeared itself.
  if (onAppeared) onAppeared();
}

void MiniBossDirector::BeginClip(engine::anim::Animator* animator, std::string_view trigger, bool& ended) {
  if (animator) animator->SetTrigger(trigger);
  // Cleared before the caller begins to wait, so a true left by the previous clip cannot end this
  // one at once. The wait keeps a reference to the flag, which must therefore outlive it.
  ended = false;
  handshake_.Begin(trigger);
}

void MiniBossDirector::Register(engine::GameObject& part) {
  if (auto* alive = part.GetComponent<IAlive>())
    alive->SetDieCallback([self = engine::Ref<MiniBossDirector>(this)](engine::GameObject& dying) {
      if (self) self->OnGunDie(dying);
    });
}

int MiniBossDirector::OpenParts(const std::vector<engine::Ref<engine::GameObject>>& parts, bool activate) {
  for (const auto& part : parts) {
    if (!part) continue;
    if (activate) {
      part->SetActive(true);
    } else if (part->transform().childCount() > 0) {
      // A part with no child, or whose first child has no collider, is still registered below.
      if (auto* box = part->transform().GetChild(0)->gameObject().GetComponent<engine::Collider2D>())
        box->SetEnabled(true);
    }
    Register(*part);
  }
  return static_cast<int>(parts.size());
}

engine::Routine MiniBossDirector::Slide(engine::Ref<engine::Transform> moved, engine::Vector3 target, float speed,
                                        float within) {
  // Positions read back through the parents are floats: within a hair is there.
  const auto away = [&] {
    const engine::Vector3 at = moved->position();
    // With `within`, depth is left out of the test, so the slide can end before z has reached the
    // target's.
    return within > 0 ? engine::Vector2::Distance({at.x, at.y}, {target.x, target.y}) > within
                      : engine::Vector3::Distance(at, target) > 1e-4f;
  };
  while (moved && away()) {
    // MoveTowards never oversteps: at speed 8 and a 0.02 s frame the step is 0.16, so with 0.1
    // left it lands on the target and the next test ends the loop.
    moved->SetPosition(engine::Vector3::MoveTowards(moved->position(), target, speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

BulletCallback MiniBossDirector::HitWith(float nominal) {
  return [nominal](engine::GameObject* touched, engine::Vector3) {
    if (!touched) return;
    Damager hit(Enemy_Get_Datas::GetDamagePowered(nominal));
    Obj_Collider::Damage(touched, hit);
  };
}

void MiniBossDirector::Shoot(int id, engine::Vector3 at, float angle, float speed, float lifetime,
                             engine::LayerMask targetLayer, float damage, BulletCallback onDestroy) {
  EnemyShot{.id = id,
            .position = {at.x, at.y, GameLayer::layerBullet},
            .angle = angle,
            .speed = speed,
            .lifetime = lifetime,
            .targetLayer = targetLayer,
            .onCollision = HitWith(damage),
            .onDestroy = std::move(onDestroy)}
      .Fire();
}

// Either pointer may be null. The defeat comes last because it sends the mini-boss back to the
// pool, so shakes, sounds and the wait have to be done before it.
engine::Routine MiniBossDirector::Die(Enemy_LookAtPlayer* aim, Enemy_Movement* movement, bool bossDeathSound) {
  if (aim) aim->SetEnabled(false);
  if (movement) movement->StopMove();
  VibrateCamera::ActionVibrateStatic(100, 0.15f);
  Explode(transform().position());
  co_await engine::WaitForSeconds{kDieSeconds};
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(30, 0.2f);
  if (bossDeathSound) EnemySound::PlaySoundBossDie();
  ReportDefeat();
}

void MiniBossDirector::ReportImpacts(const std::vector<engine::Ref<engine::GameObject>>& laserGuns,
                                     std::function<void(engine::Transform&)> onImpact) {
  // One Beam is looked up per gun, and the assignment replaces the callback it had.
  for (const auto& gun : laserGuns)
    if (gun)
      if (Beam* beam = gun->GetComponentInChildren<Beam>(true)) beam->impactCallback = onImpact;
}

void MiniBossDirector::LaserHit(engine::Transform& target, Damager& damager) {
  Obj_Collider* adapter = target.gameObject().GetComponent<Obj_Collider>();
  if (!adapter) return;
  adapter->Init(false);
  if (IDamageable* hit = adapter->GetIDamageable()) hit->TakeDamage(damager, false);
}

void MiniBossDirector::Explode(engine::Vector3 at) {
  if (engine::GameObject* blast = PoolingManager::GetObject(kExplosionId)) {
    // Placed before it is activated, so it does not appear for a moment where it was last used.
    // One unit less in z: a death at z 5 puts it at 4.
    blast->transform().SetPosition({at.x, at.y, at.z - 1});
    blast->SetActive(true);
  }
}

void MiniBossDirector::ReportDefeat() {
  auto* destroy = GetComponent<Enemy_Destroy>();
  if (!destroy) return;
  destroy->OnDefeated();
  destroy->OnBusrtItems();
}
