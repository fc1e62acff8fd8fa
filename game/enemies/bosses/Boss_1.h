#pragma once
// First-generation boss 1: a skeleton body with four wing guns (turn 1), two shield guns
// (turn 2) and the core guns (turn 3). A destroyed wing gun leaves a broken wing; at the
// lower level the boss runs away after its first turn.
#include "engine/core/Object.h"
#include "game/enemies/bosses/Boss_TurnAnimation.h"
#include "game/enemies/bosses/Boss_TurnAttack.h"

namespace engine {
class Collider2D;
}

class Boss_1_Animation : public Boss_TurnAnimation {
 public:
  engine::Ref<engine::Collider2D> hitCol;  // the body's hit box, off at the ending

  void SetDefeat(int turn, int index) override;

 protected:
  void OnTurnCleared() override;
  void RunAway() override;
  void Die() override;
};

class Boss_1_Attack : public Boss_TurnAttack {
 public:
  engine::Ref<Boss_1_Animation> bossAnimationScript;
  engine::Ref<engine::GameObject> hidenGun1, hidenGun2, hidenGun3;  // the first is optional

 protected:
  Boss_TurnAnimation* Animation() const override { return bossAnimationScript.get(); }
  void ShowTurn(int turn) override;
  void EndTurn(int turn) override;
};
