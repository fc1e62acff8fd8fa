#pragma once
// A boomerang of mini-boss 13 (pooled as 90063 to 90065): it spins (its ContactHit hurts the
// ship on contact) and flies on. The wave's boomerang is
// carried along its path by the director; the falling one drops from where it is put out down
// the field; the running one runs out to the right edge and back to where it was put out. The
// last two go back to the pool at their flight's end.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MB13_Boomerang : public engine::Component {
 public:
  enum class Flight { Carried, Falls, OutAndBack };
  static constexpr float kBottom = -11, kEdge = 5.4f, kSpin = 720;

  Flight flight = Flight::Carried;
  float speed = 8;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector3 start_;
  bool outward_ = true;
};
