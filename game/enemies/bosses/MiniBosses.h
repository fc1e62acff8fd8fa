#pragma once
// The two first-generation mini-bosses: a body that cannot be shot carries two turns of gun
// enemies on an animated body (triggers, not a skeleton). Destroying every gun of a turn
// moves it on. Mini-boss 1 waits for its animations (the end of "Attack2" brings out turn 2,
// the end of "Die" reports the death); mini-boss 2 moves on at once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::anim {
class Animator;
}

class MiniBoss1_Animation : public engine::Component {
 public:
  std::function<void()> eventNextTurn;
  engine::Ref<engine::anim::Animator> animator;
  std::function<void()> eventDie;

  ~MiniBoss1_Animation() override;
  // Called by the body's animations through clip events.
  void OnTranslateAttackDone();
  void OnStateDieDone();
  void SetTrigger(const std::string& trigger);
};

class MiniBoss2_Animation : public MiniBoss1_Animation {
 public:
  std::vector<std::string> animAttack2List{"Attack2"};
  int indexAttack2Anim = 0;

  // The next trigger of animAttack2List, in turn.
  void CallAttack2();
};

// The gun count both mini-bosses share.
class MiniBoss_TurnAttack : public engine::Component {
 public:
  std::function<void()> dieEvent;  // the mini-boss dies
  std::vector<engine::Ref<engine::GameObject>> listTurn1, listTurn2;
  int count = 0, maxCount = 0, turn = 0;

  void OnTurnDefeat(engine::GameObject& gun);
  virtual void NextTurn() = 0;
  virtual void ClearGuns(int turn) = 0;

  void Start() override;

 protected:
  virtual MiniBoss1_Animation* Animation() const = 0;
  virtual void OnGunDown() {}
  // After the count is reset and the turn moved on.
  virtual void TurnOver() {}
  static void Activate(const std::vector<engine::Ref<engine::GameObject>>& guns);
};

class MiniBoss1_Attack : public MiniBoss_TurnAttack {
 public:
  engine::Ref<MiniBoss1_Animation> animationScript;

  void NextTurn() override;
  void ClearGuns(int turn) override;
  void Start() override;

 protected:
  MiniBoss1_Animation* Animation() const override { return animationScript.get(); }
};

class MiniBoss2_Attack : public MiniBoss_TurnAttack {
 public:
  engine::Ref<MiniBoss2_Animation> animationScript;

  void NextTurn() override;
  void ClearGuns(int turn) override;

 protected:
  MiniBoss1_Animation* Animation() const override { return animationScript.get(); }
  void OnGunDown() override;
  void TurnOver() override { NextTurn(); }
};
