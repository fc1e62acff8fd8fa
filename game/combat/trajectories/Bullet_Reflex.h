#pragma once
// A straight bullet that counts the frames it ends outside the field (|x| >= 5.4 or |y| >= 9.6)
// and, at each, re-aims: it builds a path off the field's top and bottom lines starting along
// its right axis and turns its flight toward the path's first wall point. A line-cast hit
// shows the hit effect twice and pools it at once, even through everything.
#include <vector>

#include "game/combat/bullets/Bullet_Linearly.h"

class Bullet_Reflex : public Bullet_Linearly {
 public:
  static constexpr float kBeyondCentreLine = 2;  // a horizontal line's point lies this far past its wall

  int maxCountReflex = 1;
  int countReflex = 0;
  engine::Vector2 A1, A2, B1, B2, M;  // working points: leg A1 -> A2, wall B1 -> B2, meeting M

  void Update() override;

  bool IsOutScene() const;
  // The bullet's position, then up to maxCountReflex points on the lines y = ±9.6.
  std::vector<engine::Vector3> GetReflexPoints();
  // Turns the flight toward the first point of a fresh path, if it has one.
  void CheckReflex();

 protected:
  void OnSetBullet() override;
};
