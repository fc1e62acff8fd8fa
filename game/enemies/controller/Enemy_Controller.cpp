/*
 * Joins the enemy's components into one life cycle. Each enabling resets them and ends in the
 * appearance step, whose callback switches movement on. Direct hits and burn ticks meet in
 * ApplyDamage, which changes the health held in dataScript and decides between death and the stun
 * and burn rolls. Death, the end of the movement and an outside Destroyed call all finish in
 * destroyScript, told apart by the DestroyType.
 */
#include "game/enemies/controller/Enemy_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/core/Damager.h"
#include "game/enemies/controller/Enemy_Appear.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/health/Enemy_Burned.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/enemies/health/Enemy_Stun.h"
#include "game/enemies/looks/Enemy_Display.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/debug/Debug.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

// Wraps the lookup in a Ref, which stays empty when the object has no such component; users of the
// optional ones test for that.
template <class T>
engine::Ref<T> Sibling(const engine::GameObject& object) {
  return engine::Ref<T>(object.GetComponent<T>());
}

}  // namespace

// May run more than once, from Awake and earlier from Enemy_Sub; a repeat only looks the same
// components up again.
void Enemy_Controller::CacheComponents() {
  const engine::GameObject& self = gameObject();
  dataScript = Sibling<Enemy_Datas>(self);
  healthScript = Sibling<Enemy_Health>(self);
  appearScript = Sibling<Enemy_Appear>(self);
  physicsScript = Sibling<Enemy_Physics>(self);
  movementScript = Sibling<Enemy_Movement>(self);
  uiScript = Sibling<Enemy_Display>(self);
  destroyScript = Sibling<Enemy_Destroy>(self);
  burnedScript = Sibling<Enemy_Burned>(self);
  stunScript = Sibling<Enemy_Stun>(self);
}

void Enemy_Controller::Awake() { CacheComponents(); }

void Enemy_Controller::OnEnable() { Appear(); }

void Enemy_Controller::Appear() {
  // Comes first because the invisibility and the health bar set below are read from this data.
  dataScript->Init();
  if (stunScript) stunScript->Init();
  if (burnedScript) {
    burnedScript->Init();
    // Burn ticks enter ApplyDamage directly, so they skip the hit flash, and they do not ignore
    // invincibility.
    burnedScript->burnedCallbackEvent = [ref = engine::Ref<Enemy_Controller>(this)](Damager& tick) {
      if (Enemy_Controller* live = ref.get()) live->ApplyDamage(&tick, false);
    };
  }
  movementScript->SetEventMoveEnded([ref = engine::Ref<Enemy_Controller>(this)] {
    if (Enemy_Controller* live = ref.get()) live->OnMoveCompleted();
  });
  physicsScript->SetInvisible(dataScript->IsInvisible);
  RefreshHpBar();
  // Last on purpose: the base Enemy_Appear calls back inside this call, so the enemy may start
  // moving before it returns. A boss keeps the callback and calls it when its entrance ends.
  appearScript->Appear([ref = engine::Ref<Enemy_Controller>(this)] {
    if (Enemy_Controller* live = ref.get()) live->Appeared();
  });
}

void Enemy_Controller::Appeared() { movementScript->moving = true; }

bool Enemy_Controller::IsAlive() const { return dataScript->IsAlive && gameObject().activeSelf(); }
float Enemy_Controller::GetStartHealth() const { return dataScript->StartHpPoint; }
float Enemy_Controller::GetCurrentHealth() const { return dataScript->CurrentHealthPoint; }
bool Enemy_Controller::IsInvisible() const { return dataScript->IsInvisible; }

void Enemy_Controller::TakeDamage(Damager& damager, bool ignoreInvincible) {
  // The flash comes before the checks in ApplyDamage, so a hit that changes no health still shows.
  uiScript->OnHit();
  ApplyDamage(&damager, ignoreInvincible);
}

void Enemy_Controller::ApplyDamage(Damager* damager, bool ignoreInvincible) {
  // Stops further hits and burn ticks once health is at 0, so one death does not run the ending
  // twice.
  if (dataScript->CurrentHealthPoint <= 0 || !dataScript->IsCaAttack) return;
  // Without a damager or health component the hit is logged and the health stays as it was, but
  // the code below still runs, including the stun roll.
  if (!damager || !healthScript) Morvix::Utility::Debug::Log("NULL WARNING");
  else healthScript->CalculateDamage(damager->damage, dataScript->CurrentHealthPoint, ignoreInvincible);
  RefreshHpBar();
  if (dataScript->CurrentHealthPoint <= 0) {
    // Copied first: the end returns the object to the pool before the kill is told.
    const Damager::KillEvent killEvent = damager ? damager->killEvent : Damager::KillEvent{};
    OnDieWhenZeroHp();
    if (killEvent) killEvent(gameObject());
    // A killed enemy gets no stun or burn roll.
    return;
  }
  engine::Random& random = engine::Random::Global();
  const int stunCopies = GP_Datas::GetNumberAbility(31);
  if (stunScript && stunCopies > 0) {
    const float rate = Player_Get_Datas::abi31Rate * static_cast<float>(stunCopies);
    // Copies add up: a rate of 5 with 3 copies gives 15, and a roll of exactly 15 still stuns.
    // Because equality counts, the test for a rate above 0 keeps a zero rate from winning on a
    // roll of 0.
    if (rate > 0 && rate >= static_cast<float>(random.Range(0, 100))) Stun(kStunSeconds);
  }
  const int burnCopies = GP_Datas::GetNumberAbility(34);
  if (damager && burnCopies >= 1) {
    const float rate = Player_Get_Datas::abi34Rate * static_cast<float>(burnCopies);
    // A rate of 100 or more burns without a roll.
    if (rate >= 100 || random.Range(0.f, 100.f) <= rate) {
      // The burn gets a Damager of its own, built from the hit's damage and kill callback.
      Damager burn(damager->damage, damager->killEvent);
      Burn(burn, kBurnShare, kBurnSeconds);
    }
  }
}

// Movement and hit detection are switched off before Destroy, which can hand the object back to
// the pool.
void Enemy_Controller::OnDieWhenZeroHp() {
  movementScript->moving = false;
  dataScript->IsInvisible = true;
  physicsScript->SetInvisible(true);
  destroyScript->Destroy(DestroyType::WhenDie);
}

// Finishing the route is not a kill: the object ends as WhenDone and no kill callback is called.
void Enemy_Controller::OnMoveCompleted() { destroyScript->Destroy(DestroyType::WhenDone); }

void Enemy_Controller::GainHealth(float amount) {
  if (dataScript->CurrentHealthPoint > 0) {
    // Capped at the starting health: 90 of 100 healed by 25 gives 100. A dead enemy is not
    // revived, because the branch needs health above 0.
    dataScript->CurrentHealthPoint = std::min(dataScript->StartHpPoint, dataScript->CurrentHealthPoint + amount);
    // Healing also puts out a running burn.
    if (IsAlive() && burnedScript) burnedScript->StopBurn();
  }
  RefreshHpBar();
}

void Enemy_Controller::Destroyed() { destroyScript->Destroy(DestroyType::WhenHit); }

void Enemy_Controller::Burn(Damager& damager, float burnDamage, float duration) {
  if (dataScript->CurrentHealthPoint > 0 && burnedScript) burnedScript->Burn(damager, burnDamage, duration);
}

void Enemy_Controller::Stun(float duration) {
  if (stunScript) stunScript->Stun(duration);
}

void Enemy_Controller::SetPathFollower(PathCreator& path) { movementScript->SetPathFollower(path); }
void Enemy_Controller::SetWaypoints(const std::vector<engine::Vector2>& points) {
  movementScript->SetWaypoints(points);
}
void Enemy_Controller::SetPosition(engine::Vector3 position) { movementScript->SetPosition(position); }
void Enemy_Controller::SetAngle(float angle) { movementScript->SetAngle(angle); }
void Enemy_Controller::SetPositionAndAngle(engine::Vector3 position, float angle) {
  movementScript->SetPositionAndAngle(position, angle);
}
void Enemy_Controller::SetMoveLinearly(engine::Vector3 position, float angle) {
  movementScript->SetMoveLinearly(position, angle, 3, 0);
}

// Callbacks are added to a list, so a new one does not replace those already registered.
void Enemy_Controller::SetDieCallback(IAlive::DieCallback callback) {
  destroyScript->onDead.push_back(std::move(callback));
}

bool Enemy_Controller::IsBringItems() const { return dataScript->IsBringItems; }
void Enemy_Controller::SetIsBringItems(bool value) { dataScript->IsBringItems = value; }
bool Enemy_Controller::IsCanAttack() const { return dataScript->IsCaAttack; }
void Enemy_Controller::SetIsCanAttack(bool value) { dataScript->IsCaAttack = value; }

void Enemy_Controller::RefreshHpBar() {
  // The check on the starting health prevents a division by zero; 30 of 120 fills the bar to 0.25.
  if (uiScript && dataScript->StartHpPoint > 0)
    uiScript->SetHpBar(dataScript->CurrentHealthPoint / dataScript->StartHpPoint);
}
