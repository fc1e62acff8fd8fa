#pragma once
// Mini-boss 5 is its own hit-point part: its die handler sits on its own root. After its
// warning and a boss music the body sinks to y 5 and its spin eases to -20 degrees a second;
// then the cycle runs for good: the rings grow and the children move out onto them (the inner
// ones with guns, the outer ones with shields), the centre gun and the body's hit box come on;
// 20 s later the children and rings are drawn in, the body drops to the middle and sweeps right
// and left under its plasma beams, rises to y 5 and starts over. At its death it switches its
// own things off and plays two sounds 1.95 s on; the destruction component does the rest.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class Boss_PlasmaBeam;
class Gun_Attack;
class Rotate;
namespace engine {
class Collider2D;
}

class MB5_Director : public MiniBossDirector {
 public:
  static constexpr float kWorkY = 5, kDescentSpeed = 8, kSteadySpin = -20;
  static constexpr float kSpinRate = 600, kSpinRateStep = 5, kSpinRateFloor = 100;
  static constexpr float kInnerRing = 1.32f, kOuterRing = 1.98f, kRingSpeed = 2;
  static constexpr float kChildSpeed = 8, kChildGap = 0.5f, kChildrenOutSeconds = 20;
  static constexpr float kSweepX = 2.5f, kSweepSpeed = 0.8f, kSweepSpin = 50;
  static constexpr float kBoomSeconds = 1.95f;

  engine::Ref<Rotate> bodyRotate;
  engine::Ref<engine::Transform> moveParent;
  engine::Ref<engine::Transform> circle1, circle2;
  engine::Ref<engine::Collider2D> mainCol;
  engine::Ref<engine::GameObject> class0Gun1;
  engine::Ref<engine::Transform> centerPoint;
  std::vector<engine::Ref<engine::Transform>> class1Points, class1Childs;
  std::vector<engine::Ref<engine::GameObject>> class1ChildsHp;  // switched off at a draw-in, never on
  std::vector<engine::Ref<engine::Transform>> class2Points, class2Childs, class2Shields;
  std::vector<engine::Ref<engine::GameObject>> class2ChildsHp;
  std::vector<engine::Ref<Boss_PlasmaBeam>> allPlasmaBeams;
  engine::Ref<engine::GameObject> parentChilds;
  engine::RoutineHandle moveAttackCoroutine;

  void OnDie();
  static void ActiveChild(engine::Collider2D* col, Gun_Attack* atkScript, bool active);
  void ActivePlasmaBeams(bool active);

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine MainAttackThread();
  engine::Routine ShowChildClass1();
  engine::Routine ShowChildClass2();
  engine::Routine HideChildClass1();
  engine::Routine HideChildClass2();
  engine::Routine ShowChilds();
  engine::Routine HideChilds();
  engine::Routine MoveAttackLasers(std::function<void()> callback);
  engine::Routine BoomBoom();
  // Scales `ring` on x and y together toward `scale`, from its x scale.
  static engine::Routine ScaleRing(engine::Ref<engine::Transform> ring, float scale);
};
