#pragma once
// The deploy-and-launch bullet of the main cannons: glides from the ship to its cannon point,
// stops, turns toward the nearest living enemy on the whole field and launches at it.
#include <limits>
#include <vector>

#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Player3 : public Bullet_Linearly {
 public:
  static constexpr float kGlideSpeed = 10;    // units per second toward the cannon point
  static constexpr float kAimSeconds = 0.3f;  // from the stop to the launch
  static constexpr float kSearchTurnRate = 12;
  static constexpr float kAimTurnRate = 26;

  float timeToCheckTarget = 0.5f;  // template: length of the glide
  engine::Vector3 targetPoint;     // the glide's end: the shot's target object at SetBullet
  double timeToCheck = 0;          // clock time at which the glide ends
  double timeToLaunch = 0;         // clock time at which the bullet launches
  int stateBullet = 0;             // 0 glide, 1 aim, 2 flight
  std::vector<int> listIgroneEnemies{30009, 30015, 30016, 30029, 30030, 38002, 30031, 30032,
                                     30033, 30034, 30035, 30036, 30037, 30038, 30040, 30041};
  float minDistance = std::numeric_limits<float>::max();

  void Update() override;

  // The nearest qualifying enemy hit box on the field (of equals, the last found), or nullptr.
  engine::Transform* FindAndAttackEnemy();

 protected:
  // The shooter passes the cannon point as the target.
  void OnSetBullet() override;

 private:
  void Glide(double now);
  void Aim(double now);
  void Fly();
  // Turns toward z angle `degrees` by the share `rate` × frame time, the short way round.
  void TurnToward(float degrees, float rate);
};
