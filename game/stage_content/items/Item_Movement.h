#pragma once
// How a pick-up moves by itself: it bursts out to its drop point, then falls down the
// screen, and is pulled to the ship inside the magnet radius (to a collecting droid at once,
// to the ship from anywhere on screen once the stage is won). It never collects itself; the
// ship or the droid does on contact. Below the screen it goes back to the pool.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Item_Movement : public engine::Component {
 public:
  // Burst speed, and the pull speed of a pick-up far from the ship.
  static constexpr float speedDefault = 5;

  engine::Ref<engine::Transform> player;  // pulled to it: the stage ship or a collecting droid
  bool isBurst = false;
  bool isCoin = false;  // template
  float speed = speedDefault;
  bool isInRangerPlayer = false;  // pulled this frame
  bool isVictory = false;
  bool isPlayerActive = false;  // the ship is alive
  float timeCanEndBurst = 0;    // game time before which the magnet does not act
  engine::Vector3 target;
  bool forceTarget = false;  // pulled whatever the distance
  bool idle = false;         // does not fall (template)

  void BurstOut(engine::Vector2 start, engine::Vector2 end);
  void CollectTo(engine::Transform& collector);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnVictory();
  void OnPlayerDie();
  void OnReborn();
  // Moves toward `player` when the pull holds; false when it does not.
  bool PullToPlayer(float deltaTime);
  void BurstOrFall(float deltaTime);
  void MoveTo(engine::Vector3 destination, float deltaTime);
};
