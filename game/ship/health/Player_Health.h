#pragma once
// The ship's health: full and current health (run-wide, so every ship of the stage shares
// them), healing at once, over time and every 5 s, and the road every hit on the ship
// takes: victory and invisibility, invincibility, the short invisibility of high-rank
// ships, the periodic immunity, dodging, the one-hit shield, device and armour reduction,
// the damage cuts, extra lives and death.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

class Damager;
class Player_Ingame;

class Player_Health : public engine::Component {
 public:
  static constexpr float kAutoGainInterval = 5;
  static constexpr float kHealStep = 0.2f;
  static constexpr int kPoolExplosion = 91005;
  static constexpr int kPoolMissText = 90032;
  static constexpr int kPoolClearingEffect = 99005;

  static float& StartHealth();    // 2000 until play starts
  static float& CurrentHealth();  // 0 to StartHealth

  float Armor = 0;  // from the ship template
  float amountAutoGainHpByTech = 0;
  float amountAutoGainHpByDevice = 0;
  float timeToImmuneOneHit = 0;
  bool Invincible = false;
  bool HasShieldOneHit = false;
  std::function<void()> destroyShieldOneHit;
  std::function<void()> onExtraLife;
  bool isAlive = true;
  bool invisible = false;
  bool IsVictory = false;
  engine::Ref<Player_Ingame> player;
  float reduceDamageByDevice = 0;
  float timeToClear = 0;
  float timeToMiss = 0;
  engine::Ref<engine::ParticleSystem> fxHealHpBar;
  engine::Ref<engine::ParticleSystem> fxHealOneHit;

  void GainHealth(float amount, bool hasFx);
  void GainHealth(float amount, float addOverTime, float addTime);
  void OnChangeDataDevice(int idPlayer);
  void TakeDamage(Damager& damager, bool ignoreInvincible, const std::function<void()>& dieCallback);
  static void ResetStaticVariables() { CurrentHealth() = StartHealth(); }
  void Miss();
  void AutoGainHealth();

  void Start() override;

 private:
  void OnGameStarted();
  // Abilities dropped in play are listened to from the start of play on, after the stage
  // display that records each one in the run: so the full health of ability 7 is worked out
  // with the new ability counted. The start abilities of the begin-play board come before
  // the start of play, which counts them itself.
  void ListenToDroppedAbilities();
  void OnGetDropAbility(int ability);
  engine::Routine HealOverTime(float addOverTime, float addTime);
  // Steps 1 to 8 of a hit: true when the hit ends before any damage.
  bool HitAbsorbed(bool ignoreInvincible);
  void Die(const std::function<void()>& dieCallback);
  void PostHealth();
  engine::Vector3 EffectPosition() const;

  engine::RoutineHandle healOverTime;
  bool listensToAbilities_ = false;
};
