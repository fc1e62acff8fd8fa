/*
 * Sets up, runs and retires a row of beam drones. SetAttack spreads the cells over the row, shows
 * as many as the rank gives and hooks each beam it shows to OnImpact, which turns a reported
 * target into damage. The damage is read when the object is enabled, before the beams are hooked.
 * StopAttack works only after a SetAttack, through isActive, and leaves the pooling to a routine
 * on this same object.
 */
#include "game/ship/skill_objects/Drone_Childs.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/beams/Beam.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/Drone_AutoRotate.h"
#include "game/ui/layout/GridLayoutManager.h"

namespace {

constexpr int kDrone = 20004;

}  // namespace

void Drone_Childs::OnEnable() { damage = Drone_Get_Datas::GetDroneSkillDamage(kDrone); }

void Drone_Childs::SetAttack(bool demo, int rank) {
  const auto sweeps = gameObject().GetComponentsInChildren<Drone_AutoRotate>(true);
  const auto beams = gameObject().GetComponentsInChildren<Beam>(true);
  const int count = DronesOf(rank);
  if (grid) {
    grid->fixedColumnCount = count;
    // The drones shown share the whole row, so fewer of them stand wider apart: at rank 3 outside
    // the demo each cell is 10.88 / 6, about 1.81 units.
    grid->cellSize = {(demo ? kDemoRowWidth : kRowWidth) / static_cast<float>(count), 0};
    engine::Transform& cells = grid->transform();
    // The bound keeps GetChild within range when the grid has fewer than eight cells. Cells are
    // switched off as well as on, since a pooled row may have shown more drones last time.
    for (int i = 0; i < std::min(kDrones, cells.childCount()); ++i)
      cells.GetChild(i)->gameObject().SetActive(i < count);
    grid->UpdateGridLayout();
  }
  gameObject().SetActive(true);
  // Sweeps and beams are paired by index, so the shortest of the three counts keeps both lookups
  // in range.
  const std::size_t shown = std::min({static_cast<std::size_t>(count), sweeps.size(), beams.size()});
  for (std::size_t i = 0; i < shown; ++i) {
    sweeps[i]->SetRotate(engine::Random::Global().Range(0, 100) < 50 ? -1.0f : 1.0f);
    // The reference is tested on each report, so a beam that outlives this component does no
    // damage through it.
    beams[i]->impactCallback = [self = engine::Ref<Drone_Childs>(*this)](engine::Transform& target) {
      if (self) self->OnImpact(target);
    };
  }
  isActive = true;
}

void Drone_Childs::OnImpact(engine::Transform& target) {
  Obj_Collider* adapter = Obj_Collider::Of(&target.gameObject());
  if (!adapter) return;
  if (IDamageable* damageable = adapter->GetIDamageable()) {
    Damager hit(damage);
    damageable->TakeDamage(hit, false);
  }
}

void Drone_Childs::StopAttack() {
  // A second stop would start a second routine and put the object in the pool twice.
  if (!isActive) return;
  isActive = false;
  for (engine::anim::Animator* animator : gameObject().GetComponentsInChildren<engine::anim::Animator>(true))
    if (animator->gameObject().activeSelf()) animator->SetTrigger("Hide");
  StartRoutine(PoolAfterHide());
}

engine::Routine Drone_Childs::PoolAfterHide() {
  // The object must stay active during the wait, both for the hide animation to play and for this
  // routine to go on.
  co_await engine::WaitForSeconds{kHideTime};
  gameObject().SetActive(false);
  PoolingManager::PoolObject(&gameObject());
}
