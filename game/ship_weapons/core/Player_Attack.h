#pragma once
// The weapon of a ship, which every ship variant derives from. The stage core and the ship
// start, stop, level and power it up through these operations; the base keeps the state
// they share in the ship's in-stage state (Player_Ingame) and leaves the shots to the
// variant (`Fire`, once per `FireInterval`).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Player_Ingame;

class Player_Attack : public engine::Component {
 public:
  static constexpr int kInvisibleRank = 5;       // from this ship rank on, hits give a short invisibility
  static constexpr float kInvisibleSeconds = 2;

  int id = 0;          // the ship's identifier
  int rank = 0;        // the ship's rank, set when the ship is loaded
  bool IsVictory = false;  // the stage is won: the weapon no longer fires

  virtual void LevelUp();  // one power level up, to maxLv at most
  // Starts the super power, or lengthens the running one, by one super power-up.
  virtual void SuperPowerUp();
  // Starts firing unless the stage is won, a touch ability holds the weapon or a skill runs;
  // with false (the resume after a lock or a skill) the first shot waits one period.
  virtual void StartAttack(bool _isStart);
  virtual void StopAttack();
  // Pause and resume the weapon's own firing while a skill runs; a touch ability also holds
  // the weapon (Player_Ingame::IsBusy) meanwhile.
  virtual void SkillOn(bool touchAbility);
  virtual void SkillOff(bool touchAbility);
  virtual void UnlockSpecialCannon() { specialCannon = true; }
  // Told of every kill of the run's mission.
  virtual void KillEnemy() {}

  // Ranks 5 and up: within the 2 s after a hit the ship is invisible; SetInvisible starts
  // that, at most once every Player_Get_Datas::TimeCanActiveInvincible seconds.
  bool IsInvisible() const;
  void SetInvisible();

  // The highest weapon level of the run: Player_Get_Datas::GetMaxPowerUpPoints().
  static int maxLv();

  void Update() override;

 protected:
  // One volley of the variant.
  virtual void Fire() {}
  virtual float FireInterval() const { return 0.2f; }
  Player_Ingame* ingame() const;
  bool specialCannon = false;

 private:
  engine::Routine Firing(bool waitFirst);
  void EndInvisible();

  engine::RoutineHandle firing;
  double invisibleUntil = -1;
  double nextInvisible = 0;
};
