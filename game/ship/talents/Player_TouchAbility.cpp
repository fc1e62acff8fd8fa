/*
 * Charges and fires a rocket salvo from two inputs, a change in the number of fingers held and a
 * key, which meet in the same start and release methods. Starting silences the weapon and records
 * the time; each physics step turns the elapsed time into a number of barrel columns; the release
 * measures once more and, if the charge was long enough, starts the salvo routine. The weapon
 * returns through a delayed call, which a new charge cancels.
 */
#include "game/ship/talents/Player_TouchAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/core/AllyShot.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/state/GP_States.h"

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }
bool Playing() { return GP_States::gameState() == GameState::Playing; }
bool Unlocked() { return Tech_Datas::GetTechStatPoints(Player_TouchAbility::kTechStat) > 0; }

}  // namespace

float Player_TouchAbility::maxDuration() { return Player_Get_Datas::GetMaxChargeDuration(); }

void Player_TouchAbility::Start() {
  if (!playerIngameScript)
    if (auto* state = gameObject().GetComponent<Player_Ingame>()) playerIngameScript = *state;
  // Columns gained per second, so that a full charge reaches the last one: with 5 columns and a
  // full charge of 2 s this is 4 / 2 = 2.
  stepRocket = static_cast<float>(numberRocket - 1) / maxDuration();
  // The rocket count serves as the number of rows; the charge decides only the number of columns.
  maxRocket = Player_Get_Datas::GetMaxCountRockets();
  ShowColumns(0);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnHold, &Player_TouchAbility::OnHold);
}

// The key path answers to the game state like the finger path.
void Player_TouchAbility::Update() {
  if (!Unlocked() || !Playing()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) StartSkill(kSalvoLevel);
  else if (engine::Input::GetKeyUp(engine::KeyCode::Alpha1)) BurstSkill(kSalvoLevel);
}

void Player_TouchAbility::OnHold(const IntAndFloat& hold) {
  if (!Playing() || !Unlocked()) return;
  // More than two fingers count as two, so adding a third during a charge changes nothing.
  // Dropping from two to one is the release.
  const int count = std::clamp(hold.intVal, 0, 2);
  if (count == countTouchOld) return;
  if (countTouchOld > 1) BurstSkill(countTouchOld);
  if (count > 1) StartSkill(count);
  countTouchOld = count;
}

void Player_TouchAbility::StartSkill(int level, float /*distance*/) {
  // No charge begins while another skill is active, and the weapon is left as it is.
  if (playerIngameScript && playerIngameScript->skillActived) return;
  EventDispatcherExtension::PostEvent(*this, EventID::OnTouchBurst);
  if (Player_Attack* weapon = playerIngameScript ? playerIngameScript->currentPlayer.get() : nullptr)
    weapon->SkillOn(true);
  // Ends a salvo that is still firing, before the columns are reset for the new charge.
  StopAllRoutines();
  ShowColumns(0);
  for (const auto& effect : {ps_EnergyCharging, ps_EnergyCore})
    if (effect && level == kSalvoLevel) effect->main().startColor = chargingColors[1];
  PlayCharge(true);
  crtLevel = level;
  isCharging = true;
  isBreaking = false;
  timeStartCharge = Now();
  // A new charge starts from nothing: a tap is judged by its own length.
  duration = 0;
  countRocket = 0;
  // A weapon return still pending from the last release would otherwise switch the weapon on in
  // the middle of this charge.
  CancelInvoke(&Player_TouchAbility::ReCharge);
}

float Player_TouchAbility::ChargeTime() const { return std::min(Now() - timeStartCharge, maxDuration() + delayBurst); }

void Player_TouchAbility::TakeCharge() {
  duration = ChargeTime();
  // `duration` is stored before this test because the release needs it even for a short charge;
  // only the columns wait for `delayBurst`.
  if (duration < delayBurst || crtLevel != kSalvoLevel) return;
  // With a step of 2 per second, 0.5 s gives 1 + 1 = 2 columns and 2 s gives 5. The time is capped
  // at 2.5 s there, which would give 6, so the minimum is needed.
  countRocket = std::min(static_cast<int>(duration * stepRocket) + 1, numberRocket);
  ShowColumns(countRocket);
}

void Player_TouchAbility::FixedUpdate() {
  if (!isCharging) return;
  if (Playing()) {
    TakeCharge();
    return;
  }
  // Leaving play breaks the charge without a shot, and the weapon comes back at once instead of
  // after the delay.
  isCharging = false;
  PlayCharge(false);
  ReCharge();
  if (crtLevel == kSalvoLevel) ShowColumns(0);
}

void Player_TouchAbility::BurstSkill(int level) {
  if (!Playing() || !isCharging) return;
  TakeCharge();  // up to the release itself, not the last physics step
  // Comes before the length test, so a charge that is too short also ends and gets its weapon
  // back.
  StopSkill(level);
  if (duration < delayBurst) return;
  if (level == kSalvoLevel) {
    RocketFire();
    Invoke(&Player_TouchAbility::ReCharge, kReChargeDelay);
  }
}

void Player_TouchAbility::StopSkill(int /*level*/) {
  PlayCharge(false);
  isCharging = false;
  isBreaking = true;
  Invoke(&Player_TouchAbility::ReCharge, kReChargeDelay);
}

void Player_TouchAbility::ReCharge() {
  // The current weapon is looked up again here, so it need not be the one that was silenced at the
  // start.
  if (Player_Attack* weapon = playerIngameScript ? playerIngameScript->currentPlayer.get() : nullptr)
    weapon->SkillOff(true);
}

void Player_TouchAbility::RocketFire() { StartRoutine(Salvo(maxRocket, countRocket)); }

engine::Routine Player_TouchAbility::Salvo(int rows, int columns) {
  // The columns are only switched off; their transforms still give each rocket its place and angle
  // below.
  ShowColumns(0);
  const AllyShot rocket{
      .speed = kRocketSpeed,
      .lifetime = kRocketLife,
      .targetLayer = targetLayer,
      .onHit = [self = engine::Ref<Player_TouchAbility>(*this)](engine::GameObject* hit, engine::Vector3 at) {
        if (self) self->OnRocketCollided(hit, at);
      }};
  // Rows are the outer loop, so each row fires across all charged columns before the next: 3 rows
  // and 2 columns give 6 rockets in about 0.12 s. The barrels are tested again at each step
  // because the routine pauses between rockets.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns && parentRocketBarrels && j < parentRocketBarrels->childCount(); ++j) {
      engine::Transform* column = parentRocketBarrels->GetChild(j);
      // A column with fewer points than rows is passed over without a wait, so gaps do not slow
      // the salvo.
      if (i >= column->childCount()) continue;
      const engine::Transform* point = column->GetChild(i);
      const float angle = point->eulerAngles().z + static_cast<float>(engine::Random::Global().Range(-5, 5));
      const engine::Vector3 at = point->position();
      LaunchAllyBullet(kPoolRocket, {at.x, at.y, GameLayer::layerBullet}, angle, rocket);
      co_await engine::WaitForSeconds{kRocketInterval};
    }
}

void Player_TouchAbility::OnRocketCollided(engine::GameObject* hit, engine::Vector3 /*position*/) {
  Damager damage(rocketDamage);
  Obj_Collider::Damage(hit, damage);
}

void Player_TouchAbility::ShowColumns(int count) {
  if (!parentRocketBarrels) return;
  for (int j = 0; j < parentRocketBarrels->childCount(); ++j)
    parentRocketBarrels->GetChild(j)->gameObject().SetActive(j < count);
}

void Player_TouchAbility::PlayCharge(bool on) {
  for (const auto& effect : {ps_EnergyCharging, ps_EnergyCore}) {
    if (!effect) continue;
    if (on) effect->Play();
    else effect->Stop();
  }
}
