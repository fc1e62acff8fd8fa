#pragma once
// Test support: the stage's ship built from its templates in a headless world with a pool and
// the run data, the starter ship shown by the change sequence; a stand-in enemy to meet.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/IStun.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/controller/Player_Controller.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"

namespace ship_testing {

class ShipTest : public ::testing::Test {
 protected:
  ShipTest() {
    RegisterCombatTemplates();
    ShipWeaponLayouts::RegisterAll();
    ShipTemplates::RegisterShipTemplates();
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    engine::GameObject& director = engine::GameObject::Create("GP_Manager");
    director.AddComponent<GP_Setup>();
    GP_Datas& datas = director.AddComponent<GP_Datas>();
    root = engine::Instantiate(*engine::Resources::Load(ShipTemplates::kShipRoot));
    datas.player = root->transform();
    datas.Init();
    engine::Instantiate(*engine::Resources::Load(ShipTemplates::ShipPath(10001)), root->transform().Find("Players"));
    controller = root->GetComponent<Player_Controller>();
    Frames(1);
    controller->ChangePlayerTypes(nullptr);
    Seconds(0.6f);
  }
  void Frames(int n) { headless.Frames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  Player_Ingame& state() { return *controller->playerIngameScript; }
  Player_Attack& weapon() { return *state().currentPlayer; }
  // Objects of one pool id active now.
  int Flying(int poolId) {
    int flying = 0;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      flying += pooled->id == poolId && pooled->gameObject().activeInHierarchy();
    return flying;
  }

  engine::testing::HeadlessEngine headless;
  engine::GameObject* root = nullptr;
  Player_Controller* controller = nullptr;
};

}  // namespace ship_testing

namespace ship_testing {

// An enemy for the ship's companions to meet: pool id `id`, a trigger hit box of radius 0.5
// on the enemies' layer (tag "Enemy" unless told otherwise) leading to it, and what it went
// through: hits, a ram (Destroyed) and stuns.
class StandInEnemy : public combat_testing::RecordingTarget, public IStun {
 public:
  using RecordingTarget::RecordingTarget;
  bool destroyed = false;
  float stunned = 0;
  void Destroyed() override { destroyed = true; }
  void Stun(float seconds) override { stunned = seconds; }
};

inline StandInEnemy& PlaceEnemy(int id, engine::Vector2 at, float health = 6000, const char* tag = "Enemy") {
  engine::GameObject& root = engine::GameObject::Create("Enemy" + std::to_string(id));
  root.transform().SetPosition({at.x, at.y, 6});
  root.AddComponent<ObjectPool>().id = id;
  auto& enemy = root.AddComponent<StandInEnemy>(health);
  engine::GameObject& box = engine::GameObject::Create("Box", &root.transform());
  box.SetLayer(PhysicsLayers::enemyHitBoxes);
  box.SetTag(tag);
  auto& circle = box.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(0.5f);
  circle.SetIsTrigger(true);
  box.AddComponent<Obj_Collider>().rootTransform = root.transform();
  return enemy;
}

}  // namespace ship_testing
