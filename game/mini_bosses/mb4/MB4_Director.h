#pragma once
// Mini-boss 4 stays where it comes in and lashes out with tails. After its warning its turn of
// gun parts and its other guns come out and "Appear" leads into the clips, whose events run the
// rest: the idle-attack clips alternate, and a tail attack sends every tail, 1.5 s apart, from
// an anchor point of a drawn group 20 units out along the point's direction. A tail's own part
// pulls it back when destroyed ("DrawBack" once all are); the attack's end pulls every tail
// back. The last gun part hides the guns, stops everything (the tails where they are) and the
// body freezes, explodes and, 2.15 s on, reports its defeat.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class MB4_Animation;

class MB4_Director : public MiniBossDirector {
 public:
  static constexpr float kTailGap = 1.5f, kTailReach = 20, kTailSpeed = 10, kDrawBackSpeed = 30;

  std::vector<engine::Ref<engine::GameObject>> allGunCanHitTurn1;
  std::vector<engine::Ref<engine::GameObject>> allGunHideTurn1;  // shown for the turn
  engine::Ref<MB4_Animation> animScript;
  std::vector<engine::Ref<engine::GameObject>> allTails;  // a tail's child 1 is its part
  engine::Ref<engine::anim::Animator> anim;
  int countGunCanHit = 0;
  int typeAttack = 0;  // which idle-attack clip comes next
  int crtIndex = 0;    // the anchor group of the tail attack
  int countTailDie = 0;
  std::vector<engine::RoutineHandle> listCoroutines;  // each tail's movement
  engine::Ref<engine::Transform> parentPoints;        // its children are the anchor groups
  engine::Ref<engine::Transform> dieFxPoint;

  void Awake() override;
  void OnStartAttack();
  void OnEndAttack();
  void OnStartTails();
  void OnEndTails();
  void OnGunDie(engine::GameObject& part) override;
  void TailDie(engine::GameObject& part);

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  void BossAttack1();
  engine::Routine StartTails();
  engine::Routine EndTails();
  engine::Routine MoveObject(engine::Ref<engine::GameObject> tail, engine::Vector3 position, float angle);
  engine::Routine DrawBack(engine::Ref<engine::GameObject> tail, engine::Vector3 position);
  engine::Routine Die();
  // Anchor point `tail` of the current group, or nullptr.
  engine::Transform* Anchor(std::size_t tail) const;
  engine::GameObject* TailPart(std::size_t tail) const;
  void PullBack(std::size_t tail);
  void SetTrigger(const char* trigger);
};
