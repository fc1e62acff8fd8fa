/*
 * Gathers a ship's rank, device, item, ability and kill bonuses and feeds them into the damage
 * rules of ship_weapons when a bullet or the main cannon touches something. Awake takes the rank
 * and the flags, GetDeviceAddPowerPercent fills the device bonuses, and ShipHitOn reads those
 * fields again on every wing hit. The super power state lives on the Player_Ingame above the
 * weapon, while the invisibility timers live on the weapon itself. Both kinds of timer hold
 * absolute times that are compared with Now().
 */
#include "game/ship_weapons/core/Player_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/WeaponRules.h"
#include "game/stage/state/GameMode.h"

namespace {

constexpr int kMainCannonTechStat = 1;
constexpr int kKillBonusAbility = 17;
constexpr int kPowerItemTab = 1;
constexpr int kInvisibleRank = 5, kShockwaveRank = 6;
constexpr float kInvisibleSeconds = 2;
constexpr int kClearingShockwave = 90024;
constexpr float kShockwaveDepthOffset = 0.5f;
// Both ends belong to the range: 36001 and 37999 are spared by NonFirstBosses, 38000 is not.
constexpr int kFirstBossId = 36001, kLastFirstBossId = 37999;

float Draw() { return engine::Random::Global().Range(0.f, 1.f); }

// Whether a target of pool id `id` is never executed under the ship's test.
bool Spared(Player_Attack::Executable executable, int id) {
  // The three tests disagree on high ids: 39500 is spared by BelowBossIds but may be executed
  // under NonFirstBosses. Id 0 is spared by both of these, while NonBosses leaves it to IsBosses.
  switch (executable) {
    case Player_Attack::Executable::NonBosses: return Enemy_Data_Balance::IsBosses(id);
    case Player_Attack::Executable::BelowBossIds: return id == 0 || id >= kFirstBossId;
    case Player_Attack::Executable::NonFirstBosses: return id == 0 || (id >= kFirstBossId && id <= kLastFirstBossId);
    case Player_Attack::Executable::None: return true;
  }
  // Reached only by a value outside the enumerators, which then spares the target.
  return true;
}

}  // namespace

// Returns a reference to one shared function, so assigning to the result replaces the effect for
// all ships.
std::function<void(engine::Vector3)>& Player_Attack::clearingShockwave() {
  static std::function<void(engine::Vector3)> show = [](engine::Vector3 at) {
    if (engine::GameObject* wave = PoolingManager::GetObject(kClearingShockwave, at)) wave->SetActive(true);
  };
  return show;
}

std::function<std::vector<Player_Attack::FittedDevice>(int)>& Player_Attack::fittedDevices() {
  struct Hook {
    // The devices in the ship's four slots, as the hangar saved them.
    std::function<std::vector<FittedDevice>(int)> devices = [](int shipId) {
      std::vector<FittedDevice> fitted;
      for (int instance : Player_Device_Saved_Datas::GetPlayerDevices(shipId)) {
        // A negative slot value means no device. Such slots, and instances that yield no device,
        // are skipped, so the list can be shorter than the slots and its positions do not match
        // them.
        const DevicePtr device = instance < 0 ? nullptr : Device_Saved_Data::GetDevice(instance);
        if (device)
          fitted.push_back(
              {device->id, Device_Get_Data::GetStatValue1(*device), Device_Get_Data::GetStatValue2(*device)});
      }
      return fitted;
    };
  };
  return foundation::RunState<Hook>().devices;
}

Player_Ingame* Player_Attack::playerIngameScript() {
  // A failed search is not remembered: playerIngame stays null and the next call looks again.
  // Callers must therefore expect null.
  if (!playerIngame) playerIngame = gameObject().GetComponentInParent<Player_Ingame>(true);
  return playerIngame.get();
}

int Player_Attack::maxLv() { return Player_Get_Datas::GetMaxPowerUpPoints(); }

float Player_Attack::xDmgByRank() const { return ship_weapons::RankDamageFactor(rank); }

// Collects the points and percentages of item tab 1 for the item rule. The maximum-level flag
// needs an exact match with maxLv(), so it changes as the ship levels up and the bonus has to be
// worked out afresh for each use.
float Player_Attack::dmgTechItem0() {
  ship_weapons::PowerItemStats stats;
  stats.stat4Points = Board_Items::GetStatPoints(kPowerItemTab, 4);
  stats.stat3Points = Board_Items::GetStatPoints(kPowerItemTab, 3);
  stats.atMaxLevel = Level() == maxLv();
  stats.stat3Percent = Board_Items::GetStatAmount(kPowerItemTab, 3);
  stats.stat0Percent = Board_Items::GetStatAmount(kPowerItemTab, 0);
  return ship_weapons::PowerItemBonus(stats);
}

void Player_Attack::Awake() {
  if (GameMode::IsTryOutStage()) {
    rank = 2;
  } else {
    // An unlocked ship uses its saved rank, a locked one its trial rank, or 0 when none is stored.
    // PlayableRank then lifts low values: a stored 0 or 1 gives rank 2, while 4 stays 4.
    const int stored = Player_Saved_Datas::IsPlayerUnlocked(id)
                           ? Player_Saved_Datas::GetPlayerRank(id)
                           : PlayerPreferences::GetInt("TRIAL_RANK_" + std::to_string(id), 0);
    rank = ship_weapons::PlayableRank(stored);
  }
  // Both flags are snapshots, so tech points or abilities gained later do not show here until
  // Awake runs again; UnlockSpecialCannon can still switch the main cannon on.
  maincannonActived = Tech_Datas::GetTechStatPoints(kMainCannonTechStat) > 0;
  isAddPowerWhenKill = AbilityCount(kKillBonusAbility) > 0;
}

void Player_Attack::GetDeviceAddPowerPercent() {
  // The sums start afresh on each call, so calling twice does not double a device. In a try-out no
  // device is added and the starting values are stored.
  ship_weapons::DeviceBonuses bonuses;
  if (!GameMode::IsTryOutStage())
    for (const FittedDevice& device : fittedDevices()(id))
      ship_weapons::AddDevice(bonuses, device.typeId, device.stat1, device.stat2);
  addPowerByDevice = bonuses.power;
  addCritByDevice = bonuses.crit;
  addRangeByDevice = bonuses.range;
  addRateByDevice = bonuses.rate;
  addSpeedByDevice = bonuses.speed;
  // Setting up the devices also drops the bonus earned by kills, so a call in mid-stage costs the
  // player that bonus.
  addPowerPerKill = 0;
}

void Player_Attack::KillEnemy() {
  if (isAddPowerWhenKill) addPowerPerKill = ship_weapons::KillBonusAfterKill(addPowerPerKill);
}

void Player_Attack::SuperPowerUp() {
  Player_Ingame* ingame = playerIngameScript();
  if (!ingame) return;
  // The end time is extended from what is left: with 2 s to go and a 6 s power-up, the new end is
  // 8 s away. It is stored before the event goes out, so listeners already find the new end time.
  ingame->timeToResetSuperPowerUp =
      ship_weapons::SuperPowerEnd(ingame->timeToResetSuperPowerUp, Now(), ingame->timeSuperPowerUp(), demo);
  ingame->SetPowerUp(true);
  EventDispatcherExtension::PostEvent(*this, EventID::OnSupperUpStart);
}

void Player_Attack::CheckResetSuperPowerUp() {
  Player_Ingame* ingame = playerIngameScript();
  // Only the end time is tested, not whether super power is on. Call this while it runs: an
  // expired time stays expired, and further calls would post the end event again.
  if (!ingame || ingame->timeToResetSuperPowerUp >= Now()) return;
  ingame->SetPowerUp(false);
  EventDispatcherExtension::PostEvent(*this, EventID::OnSupperUpEnded);
  // Runs last, so a variant's handler finds super power already switched off.
  OnResetSuperPowerUp();
}

// The rank is tested again here, so a drop below 5 ends the effect at once. An idle timer of -1
// lies before any game time.
bool Player_Attack::IsInvisible() { return rank >= kInvisibleRank && Now() <= timeInvisible; }

bool Player_Attack::SetInvisible() {
  if (rank < kInvisibleRank) return false;
  const float now = Now();
  // timeCanInvisible holds the last start, or -1 before the first one. The wait counts from the
  // start, not the end: invisible from 20 to 22, the ship can start again at 30.
  if (timeCanInvisible >= 0 && now - timeCanInvisible < Player_Get_Datas::TimeCanActiveInvincible) return false;
  timeCanInvisible = now;
  timeInvisible = now + kInvisibleSeconds;
  Player_Ingame* ingame = playerIngameScript();
  // Without a Player_Ingame the timers still run and IsInvisible answers true, but there is no
  // shield and no routine, hence no shockwave.
  if (!ingame) return true;
  ingame->ActiveInvisibleShield();
  // An earlier routine still waiting would read the new timeInvisible too, and both would then
  // finish and release a shockwave.
  StopRoutine(invisibleCoroutine);
  invisibleCoroutine = StartRoutine(IEInvisible());
  return true;
}

engine::Routine Player_Attack::IEInvisible() {
  auto over = [this] { return Now() > timeInvisible; };
  co_await engine::WaitUntil{over};
  ResetInvisible();
  // The rank is read after the wait, so a change during the two seconds decides whether the
  // shockwave appears.
  if (rank < kShockwaveRank) co_return;
  const engine::Vector3 at = transform().position();
  clearingShockwave()({at.x, at.y, at.z - kShockwaveDepthOffset});
}

void Player_Attack::ResetInvisible() {
  if (Player_Ingame* ingame = playerIngameScript()) ingame->DeactiveInvisibleShield();
  // timeCanInvisible is left alone, so disabling the ship does not shorten the wait for the next
  // start.
  timeInvisible = -1;
}

float Player_Attack::HitWithWingCannon(engine::GameObject* touched, Executable executable, float share, float falloff) {
  const bool super = IsSuperPower();
  return ShipHitOn(touched, super ? GetWingCannonMaxPowerDamage() : GetWingCannonDamage(), super, executable, share,
                   falloff);
}

float Player_Attack::HitWithWingDamage(engine::GameObject* touched, float baseDamage, Executable executable,
                                       float share) {
  // Passing false for super power keeps the low-hull bonus available even while super power runs.
  return ShipHitOn(touched, baseDamage, false, executable, share, 1);
}

float Player_Attack::ShipHitOn(engine::GameObject* touched, float baseDamage, bool superPower, Executable executable,
                               float share, float falloff) {
  Obj_Collider* adapter = Obj_Collider::Of(touched);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  // Both a missing adapter and one without an IDamageable end here, so the adapter can be used
  // freely below.
  if (!target) return 0;
  ship_weapons::ShipHit hit;
  hit.superPower = superPower;
  hit.baseDamage = baseDamage;
  hit.hpBelow30 = IsHpBelow30;
  if (IsHpBelow30) hit.lowHullBonus = Player_Get_Datas::AddPowerPercentWhenHpBelow30();
  hit.share = share;
  hit.falloff = falloff;
  hit.devicePower = addPowerByDevice;
  hit.killBonus = addPowerPerKill;
  hit.critChance = addCritByDevice;
  // The flag means spared from execution rather than a real boss: with Executable::None it is set
  // for all targets.
  hit.boss = Spared(executable, adapter->GetId());
  if (IHealth* health = adapter->GetIHealth()) {
    hit.hasHealth = true;
    hit.startHealth = health->GetStartHealth();
    hit.currentHealth = health->GetCurrentHealth();
    hit.executeChance = Player_Get_Datas::KillPercentWhenEnemyHpBelow30();
  }
  // Draw is handed over as a function, so the rule itself decides when to draw a random number.
  Damager damager(ship_weapons::ShipHitDamage(hit, Draw));
  target->TakeDamage(damager, false);
  return damager.damage;
}

float Player_Attack::HitWithMainCannon(engine::GameObject* touched, float multiplier) {
  Obj_Collider* adapter = Obj_Collider::Of(touched);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return 0;
  // Here one number is drawn up front. Device, kill and low-hull bonuses stay out: 1000 damage
  // with a multiplier of 5 and no critical gives 5000.
  Damager damager(ship_weapons::MainCannonHitDamage(GetMainCannonDamage(), Player_Get_Datas::GetMainCannonCritPercent(),
                                                    Draw(), multiplier));
  target->TakeDamage(damager, false);
  return damager.damage;
}

float Player_Attack::ShapedWingDamage() {
  // Shapes are looked up by a number counted from 1, the base damage by ShipIndex(), counted from
  // 0: ship 10003 uses 3 and 2.
  const int ship = id - 10000;
  return ship_weapons::WingDamage(ship_weapons::ShapeOf(ship),
                                  {Player_Get_Datas::GetWingCannonDamage(ShipIndex()), Level(), dmgTechItem0(),
                                   AbilityCount(11), AbilityCount(26), AbilityCount(27), rank});
}

float Player_Attack::ShapedWingSuperDamage() {
  return ShapedWingDamage() * ship_weapons::ShapeOf(id - 10000).superFactor;
}

int Player_Attack::Level() {
  Player_Ingame* ingame = playerIngameScript();
  // Level 0 stands in when there is no Player_Ingame, so damage can still be computed.
  return ingame ? ingame->Level() : 0;
}

bool Player_Attack::IsSuperPower() {
  Player_Ingame* ingame = playerIngameScript();
  return ingame && ingame->isSupperPower;
}

float Player_Attack::Now() const { return static_cast<float>(engine::Time::time()); }

int Player_Attack::AbilityCount(int ability) const { return Player_Get_Datas::abilityCount()(ability); }
