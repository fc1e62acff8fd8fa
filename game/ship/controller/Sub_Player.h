#pragma once
// The one door into the stage's ship: hits reach it as IDamageable and IHealth through its
// hit box's adapter, the stage core drives it through the ship interfaces and the
// invisibility zones through IInvisible. It keeps nothing itself: everything goes to the
// ship controller or the health component, and the health it reports is the run-wide one.
#include "game/combat/core/IInvisible.h"
#include "game/foundation/pool/Sub_Character.h"
#include "game/ship/core/IPlayer.h"
#include "game/ship/core/IPlayerAnimation.h"
#include "game/ship/core/IPlayerSkill.h"
#include "game/ship/core/IPlayerStartup.h"
#include "game/ship/core/IPlayerTypes.h"

class Player_Controller;
class Player_Health;

class Sub_Player : public Sub_Character,
                   public IPlayer,
                   public IPlayerAnimation,
                   public IPlayerTypes,
                   public IPlayerStartup,
                   public IPlayerSkill,
                   public IInvisible {
 public:
  engine::Ref<Player_Health> heathScript;
  engine::Ref<Player_Controller> controller;

  float GetStartHealth() override;
  float GetCurrentHealth() override;
  void GainHealth(float amount) override;
  void GainHealth(float amount, float addOverTime, float addTime) override;
  bool IsAlive() override;
  void SetDieCallback(DieCallback /*callback*/) override {}
  void TakeDamage(Damager& damager, bool ignoreInvincible) override;
  void Destroyed() override {}

  void SetVictory() override;
  void SetMoveVictory() override;
  void SetStateAnimationPlayer(StateAnimationPlayer _animationState, float _timescale) override;
  void ChangePlayerTypes(std::function<void()> _transformed) override;
  void Startup() override;
  void UsePlayerSkill() override;
  void UseDroneSkill(int _indexSlot) override;
  void UnlockSpecialCannon() override;
  void SetInvisible(engine::GameObject* zone, bool invisible, bool heal) override;
};
