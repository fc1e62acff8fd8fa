#pragma once
// A damage meter on an enemy: the first hit starts its clock; then, each frame while fewer than
// `timeToStop` seconds have passed and the enemy lives, it shows "TIME: 3.4 s" and the damage
// taken so far, "DMG: 1250" (start health minus current health, rounded).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextLabel;
}

class Test_Enemy : public engine::Component {
 public:
  float timeToStop = 10;
  engine::Ref<engine::TextLabel> txtTime;
  engine::Ref<engine::TextLabel> txtDmg;

  void Start() override;
  void Update() override;

 private:
  void OnHit();
  bool started_ = false;
  double startTime_ = 0;
};
