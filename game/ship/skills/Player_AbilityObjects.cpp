// The drone skills whose objects do the work: drone 20002's shield (and its big shots), drone
// 20004's beam row, drone 20007's and 20012's held object and drone 20009's side lasers.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/core/AllyShot.h"
#include "game/ship/drones/DroneHits.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/Drone10_Lasers.h"
#include "game/ship/skill_objects/EnemyFire.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/stage/state/StageCamera.h"

namespace {

constexpr float kTopEdge = 9.6f;
constexpr float kLaserSideX = 6, kLaserDepth = 3;
constexpr int kPoolDrone2Shield = 99001;
constexpr engine::Vector3 kDrone2ShotStart{0, -13, 5};

float BottomEdge() { return kTopEdge - 2 * StageCamSize(); }

}  // namespace

// Whatever was held goes back first, so at most one object is held, and none if the pool has
// nothing to give. An object that does not ride takes the parent's position once and is not moved
// along afterwards.
void Player_Ability::HoldObject(int poolId, bool ridesWithShip) {
  ReturnHeldSkillObject();
  if (engine::GameObject* object = PoolingManager::GetObject(poolId)) {
    // Kept off while it is moved, so that it comes on at its final place and not where it was last
    // used.
    object->SetActive(false);
    if (parentDronesSkills && ridesWithShip) {
      object->transform().SetParent(parentDronesSkills.get());
      object->transform().SetLocalPosition({0, 0, 0});
    } else if (parentDronesSkills) {
      object->transform().SetPosition(parentDronesSkills->position());
    }
    object->SetActive(true);
    heldSkillObject = object;
  }
}

engine::Routine Player_Ability::HoldSkillObject(DroneSkill skill, int rank, float duration) {
  HoldObject(skill.ids[static_cast<std::size_t>(DroneSkillTier(rank))], skill.ridesWithShip);
  co_await engine::WaitForSeconds{duration};
  EndSkill();
}

// Drone 20002: its shield rides with the ship; from rank 3 a big shot every 2 s from below the
// screen's middle, which hurts enemies and cancels the enemy bullets it meets.
engine::Routine Player_Ability::ShieldShots(DroneSkill skill, int rank, float duration) {
  // The shield has its own pool id because `skill.ids` names the big shots here.
  HoldObject(kPoolDrone2Shield, true);
  const std::size_t tier = static_cast<std::size_t>(DroneSkillTier(rank));
  if (rank < 3) {
    co_await engine::WaitForSeconds{duration};
  } else {
    // The hit callback captures this mask by value and nothing of the ability, so a shot still in
    // flight does not depend on this object.
    const engine::LayerMask layers = layerEnemyAndBullet;
    const AllyShot shot{.speed = skill.speed[tier],
                        .lifetime = skill.lifetime,
                        .targetLayer = layers,
                        .onHit = [layers](engine::GameObject* touched, engine::Vector3) {
                          if (!touched || !IsInLayerMask(*touched, layers)) return;
                          DroneHit(touched, Drone_Get_Datas::GetDroneSkillDamage(20002), false);
                          RevokeEnemyBullet(*touched);
                        }};
    // One shot for every full 2 s: a duration of 7 gives floor(3.5) = 3 shots, and one below 2
    // gives none. This branch lasts count times the interval, not the duration itself.
    for (int count = static_cast<int>(std::floor(duration * 0.5f)); count > 0; --count) {
      // Read again for every shot, so each takes the tilt of that moment; without a child the shot
      // goes out at angle 0.
      const float tilt = transform().childCount() > 0 ? transform().GetChild(0)->eulerAngles().z : 0;
      LaunchAllyBullet(skill.ids[tier], kDrone2ShotStart, tilt, shot);
      co_await engine::WaitForSeconds{skill.interval[tier]};
    }
  }
  EndSkill();
}

// Drone 20004: the row of beam drones one unit above the bottom edge, under the drones.
engine::Routine Player_Ability::BeamRow(DroneSkill skill, int rank, float duration) {
  // A row still running is stopped before its reference is overwritten, since nothing else here
  // could reach it afterwards.
  StopBeamRow();
  engine::GameObject* object =
      PoolingManager::GetObject(skill.ids[0], engine::Vector3{0, BottomEdge() + 1, kLaserDepth});
  if (auto* row = object ? object->GetComponent<Drone_Childs>() : nullptr) {
    object->transform().SetLocalScale({1, 1, 1});
    // The pool id does not change with the rank; the rank reaches the row only through this call.
    row->SetAttack(demo, rank);
    droneChilds = *row;
  }
  co_await engine::WaitForSeconds{duration};
  EndSkill();
}

void Player_Ability::StopBeamRow() {
  // The reference is cleared before the row is told to stop, so a repeated call finds nothing to
  // do.
  if (!droneChilds) return;
  Drone_Childs* row = droneChilds.get();
  droneChilds = nullptr;
  row->StopAttack();
}

void Player_Ability::ReturnHeldSkillObject() {
  if (!heldSkillObject) return;
  engine::GameObject* object = heldSkillObject.get();
  // Forgotten before it is pooled, so the same object cannot be handed back twice through this
  // reference.
  heldSkillObject = nullptr;
  object->SetActive(false);
  PoolingManager::PoolObject(object);
}

engine::Routine Player_Ability::SideLasers(DroneSkill skill, int rank, float duration) {
  const std::size_t tier = static_cast<std::size_t>(DroneSkillTier(rank));
  // Fixed before the first step, so the waits between steps count towards the duration: 3 steps of
  // 0.5 s in a 5 s skill leave 3.5 s to wait at the end. If the steps already take longer, there
  // is no further wait.
  const double end = engine::Time::time() + duration;
  for (int step = 0; step < skill.perStep[tier]; ++step) {
    for (int side : {-1, 1}) {
      const engine::Vector3 start{side * kLaserSideX, BottomEdge(), kLaserDepth};
      engine::GameObject* object = PoolingManager::GetObject(skill.ids[tier], start);
      if (!object) continue;
      object->SetActive(true);
      // Each laser gets the sign opposite to its side: the one at x = -6 gets 1, the one at x = 6
      // gets -1.
      if (auto* laser = object->GetComponent<Drone10_Lasers>()) laser->SetLaser(start, {0, 0, 0}, -side);
    }
    co_await engine::WaitForSeconds{skill.interval[tier]};
  }
  if (const double left = end - engine::Time::time(); left > 0)
    co_await engine::WaitForSeconds{static_cast<float>(left)};
  EndSkill();
}
