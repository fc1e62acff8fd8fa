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
  // The main cannon's bursts: count(4) + 1 shots, rateAddMainCannon apart, one burst per
  // period (endless outside a show copy, so one burst after each StartAttack(true)).
  float timeRateMainCannon = 0.2f;
  float timeToShotMainCannonDelay = 0;
  int numberAddMainCannonCount = 1;
  int turnMainCannonCount = 0;
  float rateAddMainCannon = 0.2f;

  // Nothing once the stage is won or while a touch ability holds the weapon. With _isStart
  // the main cannon fires at the next step and the next volley waits 0.168 s; without it the
  // main cannon waits a full period. A running skill keeps the weapon stopped, unless the
  // ship's weapon does not yield to skills.
  void StartAttack(bool _isStart) override;
  void StopAttack() override;
  void SkillOn(bool _touchAbility) override;
  void SkillOff(bool _touchAbility) override;

  // Extra main-cannon shots of ability 4 (none for a show copy, which starts at level 1).
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

  // One step of the cycle; the entry the ship's step kind calls.
  void AttackStep();

 protected:
  static constexpr float kVolleyDelayAfterStart = 0.168f;
  static constexpr float kShowCopySuperEvery = 5;

  virtual Step StepKind() const { return Step::Frame; }
  // Whether ship and drone skills stop the weapon; when not, only touch abilities hold it.
  virtual bool YieldsToSkills() const { return true; }
  // The main cannon's period: 3 s for a show copy, else the catalogue's (no timed fire).
  virtual float MainCannonPeriod();
  // Whether a main-cannon shot is due now, counting the shots of a burst.
  bool MainCannonShotDue();
  // StartAttack's first half: false (and nothing changed) once the stage is won or while a
  // touch ability holds the weapon; else the main-cannon and volley timers as StartAttack says.
  bool ArmTimers(bool _isStart);
  // One level up: a show copy goes up 4 and wraps to 0 above the top; a stage ship one, to the top.
  void StepLevel();
  // What a step that passes the gates fires: the main cannon when it is on, then the super
  // volley (and the end-of-super check) or the normal volley.
  virtual void FireStep();
  virtual void MainCannonShoot() = 0;
  virtual void SuperVolley() = 0;
  virtual void NormalVolley() = 0;
};
