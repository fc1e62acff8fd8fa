// The drone skills whose objects do the work: drone 20007's and 20012's held object and drone
// 20009's side lasers.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/skill_objects/Drone10_Lasers.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/stage/state/StageCamera.h"

namespace {

constexpr float kTopEdge = 9.6f;
constexpr float kLaserSideX = 6, kLaserDepth = 3;

float BottomEdge() { return kTopEdge - 2 * StageCamSize(); }

}  // namespace

engine::Routine Player_Ability::HoldSkillObject(DroneSkill skill, int rank, float duration) {
  ReturnHeldSkillObject();
  if (engine::GameObject* object = PoolingManager::GetObject(skill.ids[static_cast<std::size_t>(DroneSkillTier(rank))])) {
    object->SetActive(false);
    if (parentDronesSkills && skill.ridesWithShip) {
      object->transform().SetParent(parentDronesSkills.get());
      object->transform().SetLocalPosition({0, 0, 0});
    } else if (parentDronesSkills) {
      object->transform().SetPosition(parentDronesSkills->position());
    }
    object->SetActive(true);
    heldSkillObject = object;
  }
  co_await engine::WaitForSeconds{duration};
  EndSkill();
}

void Player_Ability::ReturnHeldSkillObject() {
  if (!heldSkillObject) return;
  engine::GameObject* object = heldSkillObject.get();
  heldSkillObject = nullptr;
  object->SetActive(false);
  PoolingManager::PoolObject(object);
}

engine::Routine Player_Ability::SideLasers(DroneSkill skill, int rank, float duration) {
  const std::size_t tier = static_cast<std::size_t>(DroneSkillTier(rank));
  const double end = engine::Time::time() + duration;
  for (int step = 0; step < skill.perStep[tier]; ++step) {
    for (int side : {-1, 1}) {
      const engine::Vector3 start{side * kLaserSideX, BottomEdge(), kLaserDepth};
      engine::GameObject* object = PoolingManager::GetObject(skill.ids[tier], start);
      if (!object) continue;
      object->SetActive(true);
      if (auto* laser = object->GetComponent<Drone10_Lasers>()) laser->SetLaser(start, {0, 0, 0}, -side);
    }
    co_await engine::WaitForSeconds{skill.interval[tier]};
  }
  if (const double left = end - engine::Time::time(); left > 0) co_await engine::WaitForSeconds{static_cast<float>(left)};
  EndSkill();
}
