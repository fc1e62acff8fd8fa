#pragma once
// Test support: a headless stage with the object pool, the run data with a ship, the drop
// manager and pooled pick-ups and enemies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/IBullet.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/items/Item_Controller.h"
#include "game/stage_content/items/Items_Manager.h"
#include "game/stage_content/items/Sub_Item.h"

namespace items_test {

// Life follows from the health field alone, so a test kills or revives the ship by writing it.
// That notifies nobody: the matching event must be posted separately. Healing is ignored.
class Ship : public engine::Component, public IHealth, public IAlive {
 public:
  float health = 1000;
  float GetStartHealth() override { return 1000; }
  float GetCurrentHealth() override { return health; }
  void GainHealth(float) override {}
  void GainHealth(float, float, float) override {}
  bool IsAlive() override { return health > 0; }
  void SetDieCallback(DieCallback) override {}
};

class Enemy : public Sub_Object, public IBringItem {
 public:
  bool bringItems = false;
  bool IsBringItems() const override { return bringItems; }
  void SetIsBringItems(bool value) override { bringItems = value; }
};

// A fragment bullet that only keeps the angle it was fired at.
class Fragment : public Sub_Object, public IBullet {
 public:
  // Stays at -1 until SetBullet is called, which lets a test tell a fired fragment from an unused
  // one as long as real angles are not -1.
  float angle = -1;
  void SetBullet(BulletForceType, engine::Ref<engine::Transform>, engine::LayerMask, float, float, float startAngle,
                 BulletCallback, BulletCallback, bool) override {
    angle = startAngle;
  }
  void Revoke() override {}
  BulletForceType GetBulletForce() const override { return BulletForceType::Enemy; }
  void SetStaticBullet() override {}
};

inline constexpr int kFragment = 88990;
inline constexpr int kEnemy = 30001, kFixedCoinEnemy = 38001, kWideDropEnemy = 30010, kBossClassEnemy = 39001;
inline constexpr int kCoinIds[] = {Items_Manager::kCoinSmall, Items_Manager::kCoinBig};

// Root is the component that gives the pooled object its role. The coin flag matters only for
// Sub_Item; the other roots ignore it.
template <class Root>
void RegisterPooled(int id, bool isCoin) {
  const std::string path = "PoolingObjects/ItemsTest/" + std::to_string(id);
  // The fixture is built anew for each test, so a path that already has a template is left as it
  // is.
  if (engine::Resources::TryLoad(path)) return;
  engine::Resources::RegisterTemplate(path, [id, isCoin](engine::GameObject& root) {
    root.AddComponent<ObjectPool>().id = id;
    Root& pooled = root.AddComponent<Root>();
    // Decided at compile time, because the other roots have no movementScript member to assign.
    if constexpr (std::is_same_v<Root, Sub_Item>) {
      root.AddComponent<Item_Controller>();
      Item_Movement& movement = root.AddComponent<Item_Movement>();
      movement.isCoin = isCoin;
      // Links the pick-up to the movement component on the same object, so the two work as a pair.
      pooled.movementScript = movement;
    }
    // The template starts inactive, so a test can set an object up before switching it on.
    root.SetActive(false);
  });
}

class ItemsField : public ::testing::Test {
 protected:
  // Templates are registered before the pooling manager is created, and the ship and run data are
  // in place before the drop manager. The headless engine is a member, so it already exists when
  // this body starts creating objects.
  ItemsField() {
    // A fixed seed makes rolls drawn from the global generator repeat from run to run.
    engine::Random::Global().Seed(7);
    for (int id : kCoinIds) RegisterPooled<Sub_Item>(id, true);
    for (int id : Items_Manager::listItems) RegisterPooled<Sub_Item>(id, false);
    RegisterPooled<Sub_Item>(Items_Manager::kAbility, false);
    for (int id : {kEnemy, kFixedCoinEnemy, kWideDropEnemy, kBossClassEnemy}) RegisterPooled<Enemy>(id, false);
    RegisterPooled<Fragment>(kFragment, false);
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    GameMode::playMode() = PlayMode::Normal;

    engine::GameObject& director = engine::GameObject::Create("GP_Manager");
    director.AddComponent<GP_Setup>();
    datas = &director.AddComponent<GP_Datas>();
    engine::GameObject& root = engine::GameObject::Create("Player");
    root.transform().SetPosition({0, -6, 0});
    ship = &root.AddComponent<Ship>();
    // Pick-ups look up the stage ship through this reference, so without it they would have
    // nothing to be pulled to.
    datas->player = root.transform();
    datas->countAllEnemies = 100;  // far from the stage's last enemies
    drops = &engine::GameObject::Create("Items_Manager").AddComponent<Items_Manager>();
    // Gives the new components a first frame before the test body begins.
    Frames(1);
  }

  void Frames(int n) { headless.Frames(n); }
  // Time runs at 60 frames a second. Rounding keeps a product just under a whole number from
  // losing a frame; 0.4 s gives 24.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }

  // Kills a pooled enemy at `at`, as the enemy does when it is destroyed.
  Enemy& Kill(int id, engine::Vector3 at, bool bringItems = false) {
    engine::GameObject* enemy = PoolingManager::GetObject(id, at);
    Enemy& pooled = *enemy->GetComponent<Enemy>();
    // Set before the event is posted, so whoever handles it sees the flag of this kill.
    pooled.bringItems = bringItems;
    // The event takes a list of transforms; here it holds just the one enemy. The enemy is not
    // returned to the pool by this helper, so the reference handed back can still be inspected.
    Observer::EventDispatcher::Instance().PostEvent(EventID::BusrtItems,
                                                    std::vector<engine::Transform*>{&enemy->transform()});
    return pooled;
  }

  // The active pick-ups of pool id `id`.
  std::vector<Sub_Item*> Active(int id) {
    std::vector<Sub_Item*> found;
    // Searches the world afresh on each call, so the result is a snapshot that later frames may
    // outdate.
    for (Sub_Item* item : headless.world.FindObjectsOfType<Sub_Item>())
      if (item->GetID() == id) found.push_back(item);
    return found;
  }

  // Declared ahead of the pointers below, which refer to objects living in its world and are not
  // owned by the fixture.
  engine::testing::HeadlessEngine headless;
  GP_Datas* datas = nullptr;
  Ship* ship = nullptr;
  Items_Manager* drops = nullptr;
};

}  // namespace items_test
