#pragma once
// The enemy hub: finds the enemy's other components on its object, starts it each time it is
// enabled (fresh health, stun and burn reset, the movement's end hook, the health bar, then
// the appearance step), and routes every hit, heal, stun and burn:
//
//   hit -> flash -> (alive and attackable) armour formula -> health bar
//       -> at 0: stop, untouchable, Destroy(WhenDie), then the hit's kill callback
//       -> else: the stun roll (ability 31), then the burn roll (ability 34)
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/foundation/pool/IAlive.h"

class Damager;
class Enemy_Appear;
class Enemy_Burned;
class Enemy_Datas;
class Enemy_Destroy;
class Enemy_Display;
class Enemy_Health;
class Enemy_Movement;
class Enemy_Physics;
class Enemy_Stun;
class PathCreator;

class Enemy_Controller : public engine::Component {
 public:
  // Stun of a successful ability 31 roll; burn of an ability 34 roll: length and tick share.
  static constexpr float kStunSeconds = 3;
  static constexpr float kBurnSeconds = 6;
  static constexpr float kBurnShare = 0.4f;

  engine::Ref<Enemy_Datas> dataScript;
  engine::Ref<Enemy_Health> healthScript;  // optional: without it hits change no health
  engine::Ref<Enemy_Appear> appearScript;
  engine::Ref<Enemy_Physics> physicsScript;
  engine::Ref<Enemy_Movement> movementScript;
  engine::Ref<Enemy_Display> uiScript;
  engine::Ref<Enemy_Destroy> destroyScript;
  engine::Ref<Enemy_Burned> burnedScript;  // optional
  engine::Ref<Enemy_Stun> stunScript;      // optional

  void CacheComponents();
  void Appear();
  bool IsAlive() const;
  float GetStartHealth() const;
  float GetCurrentHealth() const;
  bool IsInvisible() const;
  void TakeDamage(Damager& damager, bool ignoreInvincible);
  void GainHealth(float amount);
  void Destroyed();
  void Burn(Damager& damager, float burnDamage, float duration);
  void Stun(float duration);
  void SetPathFollower(PathCreator& path);
  void SetWaypoints(const std::vector<engine::Vector2>& points);
  void SetPosition(engine::Vector3 position);
  void SetAngle(float angle);
  void SetPositionAndAngle(engine::Vector3 position, float angle);
  void SetMoveLinearly(engine::Vector3 position, float angle);
  void SetDieCallback(IAlive::DieCallback callback);
  bool IsBringItems() const;
  void SetIsBringItems(bool value);
  bool IsCanAttack() const;
  void SetIsCanAttack(bool value);

  void Awake() override;
  void OnEnable() override;

 private:
  // Steps 2 to 7 of a hit: everything but the flash.
  void ApplyDamage(Damager* damager, bool ignoreInvincible);
  void OnDieWhenZeroHp();
  void OnMoveCompleted();
  void Appeared();
  void RefreshHpBar();
};
