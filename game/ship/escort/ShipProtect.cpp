/*
 * Runs the ship the player must protect in a challenge. `OnEnable` resets its state and starts two
 * endless routines, one for movement and one for slow self-healing. Hits arrive through the
 * physics script's `onHit`, and all health changes go through `TakeDamage` and `GainHealth`, which
 * keep the bar in step. At zero health the ship goes back to the pool and the challenge fails.
 * Invisible zones switch its hit boxes off and run an extra heal.
 */
#include "game/ship/escort/ShipProtect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/PooledEffect.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/challange/Board_Challange.h"
#include "game/ship/escort/Ship_Physics.h"

namespace Astrapod {

namespace {

constexpr float kHitFlash = 0.5f, kHitFlashTime = 0.05f;
constexpr float kArrived = 0.00001f;

engine::Random& Draw() { return engine::Random::Global(); }

bool Arrived(engine::Vector3 at, engine::Vector3 target) { return engine::Vector3::Distance(at, target) <= kArrived; }

}  // namespace

void ShipProtect::Awake() {
  // Each sprite flashes on its own material.
  for (const auto& renderer : hitableRenderers)
    if (renderer) renderer->material();
}

// The ship is pooled, so everything a former life may have changed is set again here and not in
// `Awake`.
void ShipProtect::OnEnable() {
  stateAnim = 0;
  if (animator) animator->SetTrigger("Idle");
  // Health must be set before the routines start, as `AutoHeal` derives its amount from `hpMax`.
  hpMax = hpCrt = kBaseHealth * (1 + kHealthPerLevel * static_cast<float>(Board_Challange::GetChallangeLevel(0)));
  hpLow = kLowShare * hpMax;
  isInvisible = isHealing = false;
  listZoneInvisible.clear();
  SetHitBoxes(true);
  SetHpBar(1);
  if (physicsScript)
    physicsScript->onHit = [self = engine::Ref<ShipProtect>(*this)](float damage) {
      if (self) self->TakeDamage(damage);
    };
  StartRoutine(ShipMove());
  StartRoutine(AutoHeal());
}

void ShipProtect::FixedUpdate() {
  // `stateAnim` is 0 while idle and 1 while warning, so a trigger fires only when health crosses
  // `hpLow`, not on every step.
  if (hpCrt < hpLow && stateAnim == 0) {
    if (animator) animator->SetTrigger("Warning");
    stateAnim = 1;
  } else if (hpCrt >= hpLow && stateAnim == 1) {
    if (animator) animator->SetTrigger("Idle");
    stateAnim = 0;
  }
  if (hpProgressBarRenderer && hpProgressBarRenderer->transform().parent())
    if (engine::Transform* holder = hpProgressBarRenderer->transform().parent()->parent())
      holder->SetRotation(engine::Quaternion::identity());
}

void ShipProtect::TakeDamage(float damage) {
  // Further hits after death stop here, so the explosion and the failure event happen once per
  // life.
  if (hpCrt <= 0) return;
  hpCrt = std::clamp(hpCrt - damage, 0.0f, hpMax);
  SetHpBar(hpCrt / hpMax);
  if (hpCrt > 0) return;
  ShowPooledEffect(kPoolExplosion, transform().position());
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_PlayerDestroy, 1);
  PoolingManager::PoolObject(&gameObject());
  EventDispatcherExtension::PostEvent(*this, EventID::ChallangeFailedEvent);
}

// The bar follows healing as well as hits.
void ShipProtect::GainHealth(float amount) {
  // A heal that comes after death must not revive the ship.
  if (hpCrt <= 0) return;
  hpCrt = std::min(hpCrt + amount, hpMax);
  SetHpBar(hpCrt / hpMax);
  if (fxHeal) fxHeal->Play();
}

void ShipProtect::SetHpBar(float fraction) {
  if (!hpProgressBarRenderer) return;
  // The bar is hidden both at full health and at zero; at a quarter of the health it has a quarter
  // of its width.
  const bool shown = fraction > 0 && fraction < 1;
  if (engine::Transform* bar = hpProgressBarRenderer->transform().parent()) bar->gameObject().SetActive(shown);
  if (shown) hpProgressBarRenderer->SetSize({size.x * fraction, size.y});
}

// A zone that has ended (back in the pool) no longer holds the escort, so the zone heal ends
// with the last live zone even though the talent's later reports name no zone.
void ShipProtect::SetInvisible(engine::GameObject* zone, bool invisible, bool /*heal*/) {
  if (!gameObject().activeInHierarchy()) return;  // exploded: back in the pool
  // Drops ended zones on every report, plus the named zone when the ship leaves it.
  std::erase_if(listZoneInvisible, [zone, invisible](const engine::Ref<engine::GameObject>& z) {
    return !z || !z->activeInHierarchy() || (!invisible && z.get() == zone);
  });
  if (invisible) {
    const bool listed = std::any_of(listZoneInvisible.begin(), listZoneInvisible.end(),
                                    [zone](const engine::Ref<engine::GameObject>& z) { return z.get() == zone; });
    if (zone && !listed) listZoneInvisible.emplace_back(*zone);
    // Overlapping zones share one heal routine; without this test a second report would restart
    // its one second wait.
    if (!isHealing) {
      isHealing = true;
      StopRoutine(healCor);
      healCor = StartRoutine(IEHealInZoneInvisible());
    }
  } else if (listZoneInvisible.empty() && isHealing) {
    isHealing = false;
    StopRoutine(healCor);
  }
  // Visibility follows the latest report, while the heal depends on the zones still listed.
  isInvisible = invisible;
  SetHitBoxes(!invisible);
}

void ShipProtect::OnHit() {
  SetWhite(kHitFlash);
  // A new hit cancels the pending switch-off, so the flash lasts its full time from the latest
  // hit.
  CancelInvoke(&ShipProtect::OffHitEffect);
  Invoke(&ShipProtect::OffHitEffect, kHitFlashTime);
}

void ShipProtect::OffHitEffect() { SetWhite(0); }

void ShipProtect::SetWhite(float amount) {
  for (const auto& renderer : hitableRenderers)
    if (renderer) renderer->material().SetFloat(engine::Material::kWhite, amount);
}

void ShipProtect::SetHitBoxes(bool enabled) {
  // The hit boxes sit on the first child; without children there is nothing to switch.
  if (transform().childCount() == 0) return;
  for (engine::Collider2D* box : transform().GetChild(0)->gameObject().GetComponents<engine::Collider2D>())
    box->SetEnabled(enabled);
}

engine::Routine ShipProtect::ShipMove() {
  if (engine::GameObject* arrival = PoolingManager::GetObject(kPoolArrival, engine::Vector3{0, 6, 2}))
    arrival->SetActive(true);
  const float z = transform().position().z;
  const float x = Draw().Range(-2.0f, 2.0f);
  transform().SetPosition({x, kEntryY, z});
  engine::Vector3 target{x, kPatrolY, z};
  StopRoutine(movingCoroutine);
  movingCoroutine = StartRoutine(LerpTo(target, kEntrySpeed));
  co_await movingCoroutine;
  movingCoroutine = StartRoutine(MoveTo(target, kEntrySpeed));
  co_await movingCoroutine;
  while (true) {
    float speed = 0;
    // A draw below 7 gives a slow drift near the centre; the rest give a faster run far to the
    // left or right.
    if (Draw().Range(0, 10) < 7) {
      speed = 0.15f;
      target.x = Draw().Range(-0.3f, 0.3f);
      co_await engine::WaitForSeconds{Draw().Range(0.3f, 0.5f)};
    } else {
      speed = Draw().Range(0.2f, 0.4f);
      target.x = Draw().Range(1.8f, 3.5f) * (Draw().Range(0, 2) == 0 ? -1.0f : 1.0f);
      co_await engine::WaitForSeconds{Draw().Range(0.0f, 0.2f)};
    }
    const engine::Vector3 at = transform().position();
    // Height and depth come from the current position, so the patrol moves sideways only.
    target = {target.x, at.y, at.z};
    // Only one mover may run at a time, or two would pull the ship towards different targets.
    StopRoutine(movingCoroutine);
    movingCoroutine = StartRoutine(MoveTo(target, speed));
    co_await movingCoroutine;
  }
}

engine::Routine ShipProtect::LerpTo(engine::Vector3 target, float speed) {
  while (!Arrived(transform().position(), target)) {
    // Each frame covers a share of the remaining distance, so the ship slows as it nears the
    // target; the limit of 1 prevents overshooting on a long frame.
    const float t = std::clamp(speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), target, t));
    co_await engine::NextFrame{};
  }
}

// Moves at constant speed: 0.3 units at speed 0.15 take two seconds.
engine::Routine ShipProtect::MoveTo(engine::Vector3 target, float speed) {
  while (!Arrived(transform().position(), target)) {
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

engine::Routine ShipProtect::AutoHeal() {
  const float amount = kSelfHealShare * hpMax;
  while (true) {
    // The test keeps the heal effect from playing each second at full health.
    if (hpCrt < hpMax) GainHealth(amount);
    co_await engine::WaitForSeconds{1};
  }
}

engine::Routine ShipProtect::IEHealInZoneInvisible() {
  while (true) {
    // Waiting comes first, so a stay shorter than a second heals nothing. The loop ends only when
    // `SetInvisible` stops it or the ship's routines end.
    co_await engine::WaitForSeconds{1};
    GainHealth(kZoneHealShare * hpMax);
  }
}

}  // namespace Astrapod
