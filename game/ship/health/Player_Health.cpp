/*
 * Keeps the ship's health for a run: it sets it at game start, heals it at once, over time or on a
 * timer, and takes hits. TakeDamage first asks HitAbsorbed, then reduces the damage and subtracts
 * it, and at 0 either grants another life or calls Die. Start and current health live in one
 * run-wide record, while devices, armour and timers belong to the component. Changes made by
 * healing and hits are announced through PostHealth.
 */
#include "game/ship/health/Player_Health.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/PooledEffect.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/IHealth.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/core/ShipTexts.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

constexpr float kDefaultStartHealth = 2000;
constexpr int kAbilityStartHp = 7, kAbilityDodge = 8, kAbilityCut = 9, kAbilityBigCut = 10, kAbilityExtraLife = 16,
              kAbilityAgility = 22, kAbilityClear = 28, kAbilityInvincibleHeal = 30, kAbilityRearm = 35;
constexpr float kHurtShare = 0.3f;
constexpr float kMaxDodge = 90;
constexpr float kClearInterval = 1, kMissInterval = 1;
constexpr int kArmourDevices = 1, kRegenDevices = 5;  // device type = device id / 1000

// One record serves every Player_Health, so a value written through one component is seen by all
// of them.
struct HealthStatics {
  float startHealth = kDefaultStartHealth;
  float currentHealth = 0;
};
HealthStatics& Statics() { return foundation::RunState<HealthStatics>(); }

int Count(int ability) { return GP_Datas::GetNumberAbility(ability); }
float Now() { return static_cast<float>(engine::Time::time()); }

// Armour 0 gives 1, 100 gives 0.5 and -100 gives 1.5. The factor approaches 0 or 2 but reaches
// neither, so armour alone never turns damage into healing.
float ArmourFactor(float armour) { return armour >= 0 ? 100 / (100 + armour) : 2 - 100 / (100 - armour); }

}  // namespace

float& Player_Health::StartHealth() { return Statics().startHealth; }
float& Player_Health::CurrentHealth() { return Statics().currentHealth; }

void Player_Health::Start() {
  EventDispatcherExtension::RegisterListener(*this, EventID::GameStartedEvent, &Player_Health::OnGameStarted);
}

void Player_Health::ListenToDroppedAbilities() {
  // OnGameStarted calls this on each start; without the flag every call would add another
  // listener.
  if (listensToAbilities_) return;
  listensToAbilities_ = true;
  EventDispatcherExtension::RegisterListener(*this, EventID::OnGetDropAbility, &Player_Health::OnGetDropAbility);
}

void Player_Health::OnGetDropAbility(int ability) {
  // Only the start health is renewed; the current health stays as it is.
  if (ability == kAbilityStartHp) StartHealth() = Player_Get_Datas::GetStartHp();
}

void Player_Health::OnGameStarted() {
  const float fullHealth = Player_Get_Datas::GetStartHp();
  if (GameMode::playMode() == PlayMode::FightBoss && GameMode::waveIndex() != 0) {
    // Later boss waves carry over the share of health, not the amount: 500 of 2000 becomes 750 of
    // 3000. A start health of 0 counts as a full share, which avoids dividing by 0.
    const float share = StartHealth() > 0 ? CurrentHealth() / StartHealth() : 1;
    StartHealth() = fullHealth;
    CurrentHealth() = share * fullHealth;
    PostHealth();
  } else {
    StartHealth() = fullHealth;
    CurrentHealth() = fullHealth;
  }
  amountAutoGainHpByTech = Player_Get_Datas::GetHpRecoverSpeed() * StartHealth();
  // The old timer goes first, or a second game start would heal twice per interval.
  CancelInvoke(&Player_Health::AutoGainHealth);
  InvokeRepeating(&Player_Health::AutoGainHealth, kAutoGainInterval, kAutoGainInterval);
  timeToImmuneOneHit = Now() + Player_Get_Datas::TimeToImmuneOneHit();
  if (engine::Transform* ship = GP_Datas::Instance().player.get())
    if (Player_Ingame* state = Player_Ingame::Of(ship)) player = *state;
  ListenToDroppedAbilities();
}

void Player_Health::PostHealth() {
  EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerUpdateHp, CurrentHealth());
}

void Player_Health::GainHealth(float amount, bool hasFx) {
  CurrentHealth() = std::min(CurrentHealth() + amount, StartHealth());
  if (hasFx && fxHealOneHit) fxHealOneHit->Play();
  PostHealth();
}

void Player_Health::GainHealth(float amount, float addOverTime, float addTime) {
  GainHealth(amount, false);
  if (fxHealHpBar) fxHealHpBar->Play();
  // A new heal replaces the running one, so two never add up.
  StopRoutine(healOverTime);
  healOverTime = StartRoutine(HealOverTime(addOverTime, addTime));
}

engine::Routine Player_Health::HealOverTime(float addOverTime, float addTime) {
  float count = addTime / kHealStep;
  // The total is spread evenly: 500 over 50 steps gives 10 a step. A time of 0 gives no steps, and
  // the loop also ends early at full health.
  const float step = count > 0 ? addOverTime / count : 0;
  if (fxHealHpBar) {
    fxHealHpBar->main().loop = true;
    fxHealHpBar->Play();
  }
  while (count > 0 && CurrentHealth() < StartHealth()) {
    GainHealth(step, false);
    co_await engine::WaitForSeconds{kHealStep};
    count -= 1;
  }
  if (fxHealHpBar) fxHealHpBar->main().loop = false;
}

void Player_Health::AutoGainHealth() {
  // Without this check the timer would bring a ship at 0 health back.
  if (CurrentHealth() <= 0) return;
  CurrentHealth() = std::min(CurrentHealth() + amountAutoGainHpByTech + amountAutoGainHpByDevice, StartHealth());
  PostHealth();
}

void Player_Health::OnChangeDataDevice(int idPlayer) {
  // The sums are rebuilt from nothing, so calling this again does not count a device twice.
  reduceDamageByDevice = 0;
  amountAutoGainHpByDevice = 0;
  for (int instance : Player_Device_Saved_Datas::GetPlayerDevices(idPlayer)) {
    if (instance == -1) continue;
    const DevicePtr device = Device_Saved_Data::GetDevice(instance);
    if (!device) continue;
    // The thousands give the type, so id 5003 is type 5. Stat values are percentages: 10 on an
    // armour device adds 0.1 to the reduction.
    const int type = device->id / 1000;
    if (type == kArmourDevices) reduceDamageByDevice += Device_Get_Data::GetStatValue1(*device) / 100;
    if (type == kRegenDevices)
      amountAutoGainHpByDevice += StartHealth() * Device_Get_Data::GetStatValue1(*device) / 100;
  }
}

engine::Vector3 Player_Health::EffectPosition() const {
  const engine::Transform& self = transform();
  return self.childCount() > 0 ? self.GetChild(0)->position() : self.position();
}

// Returns true when the hit is used up without damage. The order matters, since the first check
// that succeeds spares the later ones: a dodged hit leaves the one-hit shield in place.
// ignoreInvincible bypasses the Invincible flag alone; the other checks still apply.
bool Player_Health::HitAbsorbed(bool ignoreInvincible) {
  if (Invincible && !ignoreInvincible) {
    if (const int held = Count(kAbilityInvincibleHeal);
        held > 0 && engine::Random::Global().Range(0.f, 100.f) <= Player_Get_Datas::abi30Rate * held)
      if (auto* health = gameObject().GetComponent<IHealth>())
        health->GainHealth(Player_Get_Datas::abi30Amount / 100 * held * StartHealth());
    return true;
  }
  Player_Attack* weapon = player ? player->currentPlayer.get() : nullptr;
  if (weapon && weapon->IsInvisible()) return true;
  const float now = Now();
  // Once the waiting time is over, one hit is swallowed and the wait starts again.
  if (timeToImmuneOneHit < now) {
    timeToImmuneOneHit = now + Player_Get_Datas::TimeToImmuneOneHit();
    return true;
  }
  if (const int dodges = Count(kAbilityDodge); dodges > 0) {
    float chance = Player_Get_Datas::abi8AddDodgeRate * dodges;
    // Agility helps below 30 % health and only with a dodge ability held. The chance is in percent
    // and capped at 90, so some hits still land.
    if (StartHealth() > 0 && CurrentHealth() / StartHealth() < kHurtShare)
      chance += Player_Get_Datas::abi22AddAgilityRate * Count(kAbilityAgility);
    if (engine::Random::Global().Range(0.f, 100.f) < std::min(chance, kMaxDodge)) {
      Miss();
      return true;
    }
  }
  if (HasShieldOneHit) {
    HasShieldOneHit = false;
    if (destroyShieldOneHit) destroyShieldOneHit();
    return true;
  }
  return false;
}

void Player_Health::TakeDamage(Damager& damager, bool ignoreInvincible, const std::function<void()>& dieCallback) {
  // At 0 health further hits are dropped, so one death is not handled twice.
  if (CurrentHealth() <= 0 || invisible || IsVictory) return;
  if (HitAbsorbed(ignoreInvincible)) return;
  const float now = Now();
  // The clearing effect appears at most once a second, however many hits land.
  if (Count(kAbilityClear) > 0 && timeToClear < now) {
    timeToClear = now + kClearInterval;
    ShowPooledEffect(kPoolClearingEffect, EffectPosition());
  }
  if (Count(kAbilityRearm) > 0 && player && player->currentPlayer) player->currentPlayer->StartAttack(true);

  const float reduced = damager.damage - reduceDamageByDevice * damager.damage;
  // Both conversions drop fractions. A hit of 1000 with a device reduction of 0.25 and armour 100
  // becomes 375, and a cut of 0.5 makes that 187.
  const int armoured = static_cast<int>(reduced * ArmourFactor(Armor));
  // Many copies of the abilities could push the factor below 0, so it is held there to keep a hit
  // from healing.
  const float cut = std::max(0.f, 1 - Player_Get_Datas::abi9ReduceREDDmg * Count(kAbilityCut) -
                                      Player_Get_Datas::abi10ReduceREDDmg * Count(kAbilityBigCut));
  const int lost = static_cast<int>(cut * static_cast<float>(armoured));
  CurrentHealth() = std::max(0.f, CurrentHealth() - static_cast<float>(lost));
  PostHealth();
  EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerTakeDamage);

  if (CurrentHealth() > 0) {
    // The weapon's invisibility is what HitAbsorbed asks about on the next hit.
    if (player && player->currentPlayer) player->currentPlayer->SetInvisible();
    return;
  }
  ShowPooledEffect(kPoolExplosion, EffectPosition());
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_PlayerDestroy, 1);
  // The count drops in every mode but decides only in PVP: from 2 to 1 the fight goes on, from 1
  // to 0 the extra life ability is tried next.
  GP_Datas::pvpLife() -= 1;
  if (GameMode::playMode() == PlayMode::PVP && GP_Datas::pvpLife() >= 1) {
    if (onExtraLife) onExtraLife();
    return;
  }
  // With two extra lives held, the first two deaths pass here and the third goes on to Die.
  if (Count(kAbilityExtraLife) > GP_Datas::rebornNow()) {
    GP_Datas::rebornNow() += 1;
    if (onExtraLife) onExtraLife();
    return;
  }
  Die(dieCallback);
}

void Player_Health::Die(const std::function<void()>& dieCallback) {
  isAlive = false;
  // The callback runs before the heal is stopped and before OnPlayerDie is posted. The event
  // carries a null ship when no current player is known.
  if (dieCallback) dieCallback();
  StopRoutine(healOverTime);
  if (fxHealHpBar) {
    fxHealHpBar->main().loop = false;
    fxHealHpBar->Stop();
  }
  engine::Transform* ship = nullptr;
  if (player && player->currentPlayer) ship = &player->currentPlayer->transform();
  EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerDie, ship);
}

void Player_Health::Miss() {
  const float now = Now();
  // Only the text is limited to one a second; the dodge itself counts each time.
  if (timeToMiss >= now) return;
  timeToMiss = now + kMissInterval;
  ShowTextEffect(kPoolMissText, EffectPosition() + engine::Vector3{0, 0, -1}, "txt_miss");
}
