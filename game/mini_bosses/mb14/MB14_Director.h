#pragma once
// Mini-boss 14 brings gun pods. Its hit boxes are off and its pods hidden through the warning;
// after "Appear" it slides fast onto its path, its hit boxes come on and each pod flies onto a
// looping path of its own, where its gun starts. A second later two routines start: exploding
// bullets that each burst into six slow ones where they end, with a short burst of fast shots
// after every third pass, and alternating fans. The part's death stops everything (the pods
// where they are, their guns on) and runs the common end.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"

class Gun_Attack;

class MB14_Director : public MiniBossPathDirector {
 public:
  static constexpr float kChildApproach = 3, kChildSpeed = 2;

  engine::LayerMask targetLayer = 0;
  std::vector<engine::Ref<engine::Transform>> pointAttack1;  // the exploding bullets' muzzles
  int bltAttack1 = 80206;
  float damageBltExpl = 600;
  int bltAttack1_2 = 80209;  // a burst's slow bullets
  float damageBltChild = 350;
  engine::Ref<engine::Transform> pointAttack2;  // the fast shots' muzzle
  int bltAttack2 = 80207;
  float damageBltAttack2 = 500;
  engine::Ref<engine::Transform> pointAttack3;  // the fans' muzzle
  int bltAttack3 = 80208;
  float damageBltAttack3 = 400;
  std::vector<engine::Ref<engine::Transform>> allChilds;    // the pods
  std::vector<SampledPath> allChildPaths;                   // one looping path per pod
  std::vector<engine::Ref<Gun_Attack>> allChildGunAttacks;  // one gun per pod, off until its path

  // The part's death: everything stops, the common end.
  void OnGunDie(engine::GameObject&) override { EndOnPartDeath({}); }
  // An exploding bullet ended without a hit: six slow bullets 60 degrees apart where it ended.
  void OnBullet1Destroyed(engine::GameObject* bullet, engine::Vector3 at);

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine BossAttack();
  engine::Routine IEMoveChild(const SampledPath* path, engine::Ref<engine::Transform> child,
                              engine::Ref<Gun_Attack> gun);
  engine::Routine IEAttack1();
  engine::Routine IEAttack2();
  engine::Routine IEAttack3();
};
