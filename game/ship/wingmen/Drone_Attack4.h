#pragma once
// The beam wingman kind (drone 20004): it aims like every wingman between sweeps; a sweep
// turns the pivot to its stored angle, switches the beam on, turns it to -16, to +16 and back
// to 0 degrees at 20 degrees a second, switches it off and waits `shotRate`. Whatever the beam
// touches takes the drone's hit once per physics step.
#include "engine/core/Math.h"
#include "game/ship/wingmen/Drone_Attack.h"

class Beam;

class Drone_Attack4 : public Drone_Attack {
 public:
  static constexpr float kSweepSpeed = 20, kSweepAngle = 16;
  static constexpr int kSweepTurns = 4;

  engine::Ref<Beam> beam;
  float turnRate = 0;
  float shotRate = 0;
  int turnNumber = 0;
  float timeToShot = 0;
  float timeToTurn = 0;
  int countTurn = 0;
  bool isScanning = false;
  int countScan = 0;
  float leftAngle = 0;
  engine::Ref<engine::GameObject> parentWeapon;  // the beam's holder, shown while sweeping

  void Start() override;
  void Update() override;
  void OnImpact(engine::Transform& target);

 private:
  void SweepStep(float now);
};
