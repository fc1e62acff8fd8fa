#pragma once
// Mini-boss 6 fights in two phases, without clips. After its warning and a boss music it slides
// onto its path at 3 units a second and follows it. Phase 1: the two laser-buff children and
// then the two attackers fly to their stations, the buff lines show, the black hole grows to
// full size and becomes hittable and the phase-1 guns fire; the body cannot be hit. The black
// hole's death ends it: lines, guns and phase-1 children go, the body becomes hittable, the
// sine gun starts, and two slots take turns every 4 s sending one of the phase-2 children whose
// point lies below the centre at the ship, never one either slot holds. The mini-boss's own
// death switches its things off; its destruction component does the rest.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class Gun_Attack;
class MB6_ChildDirector;
namespace engine {
class Collider2D;
}

class MB6_Director : public MiniBossDirector {
 public:
  static constexpr float kEntrySpeed = 3, kChildSpeed = 18, kSlotGap = 0.75f, kSendEvery = 4;

  engine::Ref<Enemy_Movement> moveScript;
  SampledPath path;
  std::vector<engine::Ref<engine::GameObject>> allChildBuff, childBuffPoints;
  std::vector<engine::Ref<engine::GameObject>> childAttackPoints, allChildAttack;
  std::vector<engine::Ref<MB6_ChildDirector>> laserBuff;
  engine::Ref<engine::GameObject> blackHole;  // its local scale grows to 1
  std::vector<engine::Ref<Gun_Attack>> allClass1Guns;
  engine::Ref<engine::GameObject> blackHoldObject;  // the black hole's enemy
  engine::Ref<engine::Collider2D> blackHoldCol;
  std::vector<engine::Ref<MB6_ChildDirector>> allChildAttackPlayer;
  engine::Ref<engine::Collider2D> mainCol;
  engine::Ref<engine::GameObject> parentAlls;  // the fight's loose parts, set apart at (0, 0, 5)
  engine::Ref<engine::GameObject> gunSine;
  engine::Ref<engine::GameObject> parentChildDfPoints;  // each child is a point, its first child a child director
  std::vector<engine::Ref<MB6_ChildDirector>> allChildDirector;
  std::vector<int> listIndexOld{-1, -1};  // each slot's choice
  engine::RoutineHandle moveCoroutine;

  void OnDie();
  void OnBlackHoldDestroyed();
  // The indexes of the phase-2 points below the centre, in child order.
  std::vector<int> LowPoints() const;
  // A slot's next child from `low`: the only one, or a draw among those no slot holds; -1 when
  // every low point is held (the slot then looks again next frame).
  int Choose(const std::vector<int>& low) const;

 protected:
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine CallChilds();
  engine::Routine CallChild2();
  engine::Routine ControlChildAttack(int index);
  // Sends each of `children` to its station at 18 and waits until both have arrived.
  engine::Routine SendToStations(const std::vector<engine::Ref<engine::GameObject>>& children,
                                 const std::vector<engine::Ref<engine::GameObject>>& stations);
  void SwitchOffPhaseOneChildren();
};
