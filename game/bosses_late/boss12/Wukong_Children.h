#pragma once
// What Boss 12's children and clones add to their enemy components. A child (Wukong_Child1)
// attacks on the director's word: its "Attack" clip carries the attack and ends with the
// EndAttack event, which releases every wait started since. A clone (Wukong_Child2) flies a
// path worked out once, bouncing off the field's walls, then drifts on along its right axis.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine::anim {
class Animator;
}

class Wukong_Child1 : public engine::Component {
 public:
  engine::Ref<engine::anim::Animator> animator;
  bool attack = false;

  ~Wukong_Child1() override;
  void StartAttack(std::function<void()> callback);
  void StopAttack();
  void EndAttack() { attack = true; }

 private:
  engine::Routine WaitAttack(std::function<void()> callback);
};

class Wukong_Child2 : public Wukong_Child1 {
 public:
  float startSpeed = 4;
  int maxReflexCount = 50;

  void SetMove(float angle);
  std::vector<engine::Vector3> GetReflexPoints(float angle) const;

 private:
  engine::Routine MoveBullet(float angle);
};
