#pragma once
// The touch-charged rocket salvo: once tech stat 5 has points, a second finger (or the key
// "1") starts a charge that pauses the ship's weapon and shows one more column of rocket
// barrels as it grows; letting go after at least `delayBurst` fires the salvo, row by row,
// one rocket every 0.02 s; a shorter charge breaks. The weapon comes back 1 s after the
// release. Charges happen only while the stage is playing.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/input/IntAndFloat.h"

class Player_Ingame;

class Player_TouchAbility : public engine::Component {
 public:
  static constexpr int kPoolRocket = 80005;
  static constexpr int kSalvoLevel = 2;
  static constexpr int kTechStat = 5;
  static constexpr float kRocketSpeed = 18, kRocketLife = 8, kRocketInterval = 0.02f;
  static constexpr float kReChargeDelay = 1;

  int countTouchOld = 0;
  engine::LayerMask targetLayer = 0;
  engine::Ref<engine::ParticleSystem> ps_EnergyCharging, ps_EnergyCore;
  engine::Ref<engine::Transform> parentRocketBarrels;
  float timeStartCharge = 0;
  bool isCharging = false, isBreaking = false;
  float duration = 0;
  int crtLevel = 0;
  int countRocket = 0;
  int maxRocket = 0;
  engine::Ref<Player_Ingame> playerIngameScript;
  float delayBurst = 0.5f;
  std::array<engine::Color, 2> chargingColors{engine::Color::white(), engine::Color{1, 0.6f, 0.2f, 1}};
  float stepRocket = 0;
  int numberRocket = 5;
  float rocketDamage = 2200;

  static float maxDuration();

  void StartSkill(int level, float distance = 0);
  void BurstSkill(int level);
  void StopSkill(int level);
  void ReCharge();
  void RocketFire();
  void OnRocketCollided(engine::GameObject* hit, engine::Vector3 position);
  void OnRocketDestroyed(engine::GameObject* /*hit*/, engine::Vector3 /*position*/) {}

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void OnHold(const IntAndFloat& hold);
  // Charge time so far, capped at the full charge plus the shortest one.
  float ChargeTime() const;
  void TakeCharge();
  void ShowColumns(int count);
  void PlayCharge(bool on);
  engine::Routine Salvo(int rows, int columns);
};
