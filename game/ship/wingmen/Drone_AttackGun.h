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
  // How a bullet of the kind ends: as it is, exploding (kind 8) or splitting in three (kind 12).
  enum class Ending { Plain, Explodes, Splits };
  static constexpr float kExplosionReach = 2.5f, kHitClearReach = 4;
  static constexpr float kSplitAngle = 15, kSplitLifetime = 5;

  std::vector<engine::Ref<engine::Transform>> barrels;
  Drone_Get_Datas::Gun gun{};  // the kind's catalogue settings
  float lifetime = 2;          // of its bullets
  bool firesAlongAim = false;  // kind 3: at the last aim angle, not the barrels'
  bool pauseScales = true;     // whether ability 25 also shortens the burst pause
  bool aims = true;            // kind 10 keeps its barrels as built
  Ending ending = Ending::Plain;
  engine::LayerMask enemyAndBulletLayer = 0;  // what an explosion reaches
  int idDestroyEfx = 91015;                   // the explosion's effect

  float shotRate = 0, turnRate = 0;
  float timeToShot = 0, timeToTurn = 0;
  int countTurn = 0;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Volley(float now);
  // A kind-8 explosion at `at`; a hit's also clears the enemy bullets round it.
  void Explode(engine::Vector3 at, bool fromHit);
  // Kind 12: three bullets from where one ended, at its heading -15, 0 and +15 degrees.
  void Split(engine::Vector3 at, float heading);
};
