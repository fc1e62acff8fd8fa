#pragma once
// The standard weapon cycle that most ships run: how a weapon starts, stops, yields to skills
// and fires at each step. A ship says what its main cannon, super volley and normal volley
// are, and whether it fires in frames or in physics steps:
//
//   class Player_Attack_1 : public StandardWeapon {
//     void MainCannonShoot() override;
//     void SuperVolley() override;   // CheckResetSuperPowerUp follows it
//     void NormalVolley() override;
//   };
#include "game/ship_weapons/core/Player_Attack.h"

class StandardWeapon : public Player_Attack {
 public:
  enum class Step { Frame, Physics };

  // Main-cannon timer (game time of its next shot or burst) and the earliest next wing volley.
  float timeToShotMainCannon = 0;
  float timeToShot = 0;
  float timeDemo = 0;  // a show copy's next super power-up

  // Nothing once the stage is won or while a touch ability holds the weapon. With _isStart
  // the main cannon fires at the next step and the next volley waits 0.168 s; without it the
  // main cannon waits a full period. A running skill keeps the weapon stopped.
  void StartAttack(bool _isStart) override;
  void StopAttack() override;
  void SkillOn(bool _touchAbility) override;
  void SkillOff(bool _touchAbility) override;

  void Update() override;
  void FixedUpdate() override;

  // One step of the cycle; the entry the ship's step kind calls.
  void AttackStep();

 protected:
  static constexpr float kVolleyDelayAfterStart = 0.168f;
  static constexpr float kShowCopySuperEvery = 5;

  virtual Step StepKind() const { return Step::Frame; }
  // The main cannon's period: 3 s for a show copy, else the catalogue's (no timed fire).
  virtual float MainCannonPeriod();
  virtual void MainCannonShoot() = 0;
  virtual void SuperVolley() = 0;
  virtual void NormalVolley() = 0;
};
