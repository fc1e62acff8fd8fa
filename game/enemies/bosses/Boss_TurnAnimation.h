#pragma once
// The skeleton side of a first-generation boss's turn fight: it plays the entrance once, and
// each animation's end moves the fight on (the entrance and the turn transitions bring out the
// next turn's guns and loop its attack; the run-away and death animations end in
// defeatEvent). Bosses 1 and 2 differ in the pictures a destroyed gun takes off the skeleton
// (SetDefeat) and in how a turn ends (ClearGuns).
//
//   appear -> turn 1 -> [pre 2 -> turn 2 -> pre 3 -> turn 3 -> die] or run away (two turns)
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::anim {
class SkeletonAnimation;
}

class Boss_TurnAnimation : public engine::Component {
 public:
  enum class BossLevel : int { TwoAttackTurn = 0, ThreeAttackTurn = 1 };
  static constexpr int kDeathExplosionId = 91006;

  BossLevel bossLevel = BossLevel::TwoAttackTurn;
  engine::Ref<engine::anim::SkeletonAnimation> skeAnim;
  std::string stateAppear, stateRunAway, stateDie;
  std::string stateAttack1, stateAttack2, stateAttack3;
  std::string statePreAttack2, statePreAttack3;
  std::function<void()> defeatEvent;  // an ending animation has finished
  std::function<void()> burstEvent;   // an ending begins
  std::function<void()> nextTurn;     // set by the attack component

  // The picture of gun `index` of `turn` comes off the skeleton.
  virtual void SetDefeat(int turn, int index) = 0;
  // Every gun of `turn` is down: the transition to the next turn, or the ending (running away
  // after the first turn at the lower level, dying after the third).
  void ClearGuns(int turn);
  // An animation has finished.
  void BossWork(const std::string& animation);
  virtual void BossDefeat();

  void Start() override;

 protected:
  void PlayOnce(const std::string& animation);
  void PlayLoop(const std::string& animation);
  void ClearSlot(const char* slot);
  void SetSlot(const char* slot, const char* attachment);
  // The music fades out and the drops burst: the common start of both endings.
  void BeginEnding();
  virtual void OnTurnCleared() {}
  virtual void RunAway() = 0;
  virtual void Die() = 0;
  bool TwoTurns() const { return bossLevel == BossLevel::TwoAttackTurn; }
};
