#pragma once
// The guns of the wingman kinds that fire bullets: every volley each barrel fires one bullet
// of the kind's pool id along its own angle (kind 3 along the last aim), and after
// `turnNumber` shots counted per barrel the gun pauses `turnRate`. The rates come from the
// drone catalogue; ability 25 makes them faster for the drone's whole stage.
#include <vector>

#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/wingmen/Drone_Attack.h"

class Drone_AttackGun : public Drone_Attack {
 public:
  std::vector<engine::Ref<engine::Transform>> barrels;
  Drone_Get_Datas::Gun gun{};   // the kind's catalogue settings
  float lifetime = 2;           // of its bullets
  bool firesAlongAim = false;   // kind 3: at the last aim angle, not the barrels'
  bool pauseScales = true;      // whether ability 25 also shortens the burst pause
  bool aims = true;             // kind 10 keeps its barrels as built

  float shotRate = 0, turnRate = 0;
  float timeToShot = 0, timeToTurn = 0;
  int countTurn = 0;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Volley(float now);
};
