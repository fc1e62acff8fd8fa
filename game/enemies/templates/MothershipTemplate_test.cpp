/*
 * Runs the registered mothership template in a headless engine and checks the captive ship's
 * release. The fixture registers the templates, creates the shared game objects and then spawns
 * the mothership; the tests advance time in frames between actions. One test covers the held
 * state, one the release by the core's death, and one the release at the end of the move.
 */
#include "game/enemies/templates/MothershipTemplate.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/mothership/Mothership.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/ships/DemoPlayer8.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using engine::GameObject;

class MothershipTest : public ::testing::Test {
 protected:
  MothershipTest() {
    RegisterCombatTemplates();
    RegisterEnemyTemplates();
    GameObject::Create("GP_Datas").AddComponent<GP_Datas>().enemyLayer =
        PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    const engine::Template* source = engine::Resources::Load(kMothershipTemplate);
    GameObject* root = source ? engine::Instantiate(*source) : nullptr;
    // A constructor cannot use gtest's fatal assertions, so a failed load leaves `mothership` null
    // and SetUp reports it before a test body can dereference it.
    if (!root) return;
    root->transform().SetPosition({0, 4, 0});
    mothership = root->GetComponent<Mothership>();
  }
  void SetUp() override { ASSERT_NE(mothership, nullptr); }
  // Counts 60 frames to a second and drops a fraction, so 0.5 runs 30 frames.
  void Seconds(float s) { headless.Frames(static_cast<int>(s * 60)); }
  void KillCore() {
    // A blow of 1e9 is far above the core's 20000 health, so one hit is enough.
    Damager blow(1e9f);
    ASSERT_TRUE(Obj_Collider::Damage(mothership->hpParent.get(), blow));
  }
  // A missing part, one without IAlive and one that is inactive in the hierarchy all count as not
  // alive.
  bool Alive(const engine::Ref<GameObject>& part) const {
    IAlive* alive = part ? part->GetComponent<IAlive>() : nullptr;
    return alive && alive->IsAlive() && part->activeInHierarchy();
  }
  DemoPlayer8& Demo() const { return *mothership->player->gameObject().GetComponent<DemoPlayer8>(); }

  engine::testing::HeadlessEngine headless;
  Mothership* mothership = nullptr;
};

TEST_F(MothershipTest, ItHoldsTheShipUnderALockUntilItsCoreDies) {
  Seconds(1);
  EXPECT_TRUE(Alive(mothership->hpParent));
  for (const auto& gun : mothership->allGuns) EXPECT_TRUE(Alive(gun));
  EXPECT_EQ(mothership->player->parent(), &mothership->transform());
  EXPECT_FALSE(Demo().enabled());
  EXPECT_TRUE(mothership->objLock->activeSelf());
  EXPECT_TRUE(mothership->objTextHelp->activeSelf());
  EXPECT_FALSE(mothership->shield->activeSelf());
}

// The half second before the blow lets the mothership wake its core, which the template leaves
// inactive; the half second after it lets the release play out.
TEST_F(MothershipTest, TheCoresDeathDestroysEveryGunAndFreesTheShipToFightOnItsOwn) {
  Seconds(0.5f);
  KillCore();
  Seconds(0.5f);
  for (const auto& gun : mothership->allGuns) EXPECT_FALSE(Alive(gun));
  EXPECT_EQ(mothership->player->parent(), nullptr);
  EXPECT_TRUE(Demo().enabled());
  EXPECT_TRUE(mothership->shield->activeSelf());
  EXPECT_TRUE(mothership->objText->activeSelf());
  EXPECT_FALSE(mothership->objTextHelp->activeSelf());
  EXPECT_FALSE(mothership->objLock->activeSelf());
  EXPECT_TRUE(mothership->animator->GetCurrentAnimatorStateInfo(0).IsName("Free"));

  // An enemy near the freed ship: its bolts and saw strike it.
  GameObject& enemy = GameObject::Create("Enemy");
  enemy.SetLayer(PhysicsLayers::enemyHitBoxes);
  const engine::Vector3 ship = mothership->player->position();
  // The target stands 2 right of and 1 below the freed ship, and its 1000 health must be gone
  // within one second.
  enemy.transform().SetPosition({ship.x + 2, ship.y - 1, ship.z});
  enemy.AddComponent<engine::CircleCollider2D>().SetIsTrigger(true);
  auto& target = enemy.AddComponent<combat_testing::RecordingTarget>(1000.f);
  enemy.AddComponent<Obj_Collider>().rootTransform = enemy.transform();
  Seconds(1);
  EXPECT_LE(target.health, 0);
}

// EndMove frees the ship at once, with no frame in between, but leaves the guns alive. The later
// core death must still destroy them, although the ship has already gone.
TEST_F(MothershipTest, AReleaseAtTheEndOfTheMoveLeavesTheGunsToTheCoresDeath) {
  Seconds(0.5f);
  mothership->EndMove();
  EXPECT_EQ(mothership->player->parent(), nullptr);
  for (const auto& gun : mothership->allGuns) EXPECT_TRUE(Alive(gun));
  KillCore();
  Seconds(0.5f);
  for (const auto& gun : mothership->allGuns) EXPECT_FALSE(Alive(gun));
  EXPECT_TRUE(Demo().enabled());
  EXPECT_TRUE(mothership->animator->GetCurrentAnimatorStateInfo(0).IsName("Free"));
}

}  // namespace
