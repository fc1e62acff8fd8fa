#include "game/combat/pooled/CombatTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/bullets/Bullet_AreaDestroy.h"
#include "game/combat/bullets/Bullet_Ball.h"
#include "game/combat/bullets/Bullet_Curve.h"
#include "game/combat/bullets/Bullet_Drop.h"
#include "game/combat/bullets/Bullet_DropDown.h"
#include "game/combat/bullets/Bullet_Plasma.h"
#include "game/combat/bullets/Bullet_SlowDown.h"
#include "game/combat/bullets/Bullet_SpeedUp.h"
#include "game/combat/bullets/Bullet_Static.h"
#include "game/combat/bullets/Bullet_Sword.h"
#include "game/combat/bullets/Bullet_Transform.h"
#include "game/combat/bullets/Bullet_Transforms.h"
#include "game/combat/core/FragmentShot.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/AutoDropBullets.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/lasers/Boss1_PlasmaAttack.h"
#include "game/combat/missiles/Bullet_Rocket.h"
#include "game/combat/missiles/Homing_Missile.h"
#include "game/combat/missiles/Rocket_No_Attack.h"
#include "game/combat/shipbullets/Bullet_MoveToTarget.h"
#include "game/combat/shipbullets/Bullet_Player3.h"
#include "game/combat/shipbullets/Bullet_Player7.h"
#include "game/combat/targets/TargetTesting_test.h"
#include "game/combat/trajectories/Bullet_Jump.h"
#include "game/combat/trajectories/Bullet_JumpCheckAuto.h"
#include "game/combat/trajectories/Bullet_MissileSine.h"
#include "game/combat/trajectories/Bullet_Reflex.h"
#include "game/combat/trajectories/Bullet_Reflex1.h"
#include "game/combat/trajectories/Bullet_Sine.h"
#include "game/combat/trajectories/Bullet_SineWave.h"
#include "game/combat/trajectories/Bullet_Wind.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using K = PooledBulletKind;
using namespace Astrapod::Bullet;

constexpr int kMostFreeOfAnId = 64;

struct BulletId {
  const PooledBullet* row;
  int id;
};

std::vector<BulletId> AllBulletIds() {
  std::vector<BulletId> all;
  for (const PooledBullet& row : PooledBullets())
    for (int id = row.firstId; id <= row.lastId; ++id) all.push_back({&row, id});
  return all;
}

std::set<int> EffectIds() {
  std::set<int> ids;
  for (const PooledEffect& effect : PooledEffects()) ids.insert(effect.id);
  return ids;
}

// Whether the object carries what the kind promises its shooters.
bool CarriesKind(const GameObject& go, PooledBulletKind kind) {
  switch (kind) {
    case K::Linear: return go.GetComponent<Bullet_Linearly>() != nullptr;
    case K::SpeedUp: return go.GetComponent<Bullet_SpeedUp>() != nullptr;
    case K::SlowDown: return go.GetComponent<Bullet_SlowDown>() != nullptr;
    case K::Ball: return go.GetComponent<Bullet_Ball>() != nullptr;
    case K::Curve: return go.GetComponent<Bullet_Curve>() != nullptr;
    case K::Drop: return go.GetComponent<Bullet_Drop>() != nullptr;
    case K::DropDown: return go.GetComponent<Bullet_DropDown>() != nullptr;
    case K::Static: return go.GetComponent<Bullet_Static>() != nullptr;
    case K::Plasma: return go.GetComponent<Bullet_Plasma>() != nullptr;
    case K::Sword: return go.GetComponent<IBulletSword>() != nullptr && go.GetComponent<engine::anim::Animator>();
    case K::Transform: return go.GetComponent<Bullet_Linearly>() && go.GetComponent<Bullet_Transform>();
    case K::Boosted: return go.GetComponent<Bullet_Linearly>() && go.GetComponent<Bullet_Transforms>();
    case K::AreaDestroy: return go.GetComponent<Bullet_Linearly>() && go.GetComponent<Bullet_AreaDestroy>();
    case K::AutoDrop: return go.GetComponent<Bullet_Linearly>() && go.GetComponent<AutoDropBullets>();
    case K::Sine: return go.GetComponent<Bullet_Sine>() != nullptr;
    case K::MissileSine: return go.GetComponent<Bullet_MissileSine>() != nullptr;
    case K::SineWave: return go.GetComponent<Bullet_SineWave>() != nullptr;
    case K::Wind: return go.GetComponent<Bullet_Wind>() != nullptr;
    case K::Jump: return go.GetComponent<Bullet_Jump>() != nullptr;
    case K::JumpCheckAuto: return go.GetComponent<Bullet_JumpCheckAuto>() != nullptr;
    case K::Reflex: return go.GetComponent<Bullet_Reflex>() != nullptr;
    case K::Reflex1: return go.GetComponent<Bullet_Reflex1>() != nullptr;
    case K::Player3: return go.GetComponent<Bullet_Player3>() != nullptr;
    case K::Player7: return go.GetComponent<Bullet_Player7>() != nullptr;
    case K::MoveToTarget: return go.GetComponent<Bullet_MoveToTarget>() != nullptr;
    case K::Rocket: return go.GetComponent<Bullet_Rocket>() != nullptr;
    case K::RocketNoAttack: return go.GetComponent<Rocket_No_Attack>() != nullptr;
    case K::Homing: return go.GetComponent<Homing_Missile>() != nullptr;
  }
  return false;
}

struct CombatTemplatesTest : ::testing::Test {
  // Registered before the run's pool manager wakes and reads the templates.
  struct Registered {
    Registered() { RegisterCombatTemplates(); }
  } registered;
  bullet_testing::BulletRun run;
  bullet_testing::Calls calls;

  // Fires `id` from `at` along `angle` as the enemy weapons do (through EnemyShot, in the
  // order its kind asks), then does what its owner does to send it off.
  GameObject& Fire(const PooledBullet& row, int id, Vector2 at, float angle, float speed, float lifetime,
                   engine::Transform* target = nullptr, engine::LayerMask targetLayer = bullet_testing::kEnemyMask) {
    EnemyShot shot{.id = id,
                   .position = {at.x, at.y, GameLayer::layerBullet},
                   .angle = angle,
                   .speed = speed,
                   .lifetime = lifetime,
                   .targetLayer = targetLayer,
                   .target = target};
    shot.onCollision = calls.OnHit();
    shot.onDestroy = calls.OnEnd();
    GameObject* go = shot.Fire();
    EXPECT_NE(go, nullptr) << id;
    if (row.kind == K::Sword) go->GetComponent<Bullet_Sword>()->SwordLaunch();
    if (row.kind == K::Player7)
      go->GetComponent<Bullet_Player7>()->SetBulletPlayer({at.x + 1, at.y + 3, GameLayer::layerBullet});
    return *go;
  }

  std::set<int> ShownEffects() const {
    std::set<int> shown;
    for (auto* effect : run.world.FindObjectsOfType<Astrapod::Effect::Sub_Effect>()) shown.insert(effect->GetID());
    return shown;
  }
};

TEST_F(CombatTemplatesTest, EveryIdOfTheBulletRangesHasOneTemplate) {
  const std::set<int> effects = EffectIds();
  // 80146 and 80147 are Boss 12's beam marker and circle attack; the ship weapons build 88007
  // (ship 6's steered saw), 88011 (ship 7's kunai), 88024 and 88025 (the clone craft) themselves.
  const std::pair<int, int> ranges[] = {{80002, 80145}, {80148, 80215}, {88001, 88006},
                                        {88008, 88010}, {88012, 88023}, {88026, 88044}};
  for (auto [first, last] : ranges)
    for (int id = first; id <= last; ++id)
      EXPECT_NE(FindPooledBullet(id) != nullptr, effects.count(id) == 1) << id << " has exactly one row";
  EXPECT_EQ(FindPooledBullet(80000), nullptr);
  EXPECT_EQ(FindPooledBullet(88049), nullptr);
}

TEST_F(CombatTemplatesTest, EveryPoolIdTheCombatCodeFiresOrShowsHasATemplateOfTheRightKind) {
  struct Fired {
    int id;
    K kind;
  };
  const Fired fired[] = {
      {Bullet_Jump::kPairBulletId, K::Linear},           {AutoDropBullets::kBomb, K::Linear},
      {AutoDropBullets::kFragment, K::Linear},           {FragmentShot{}.idFragment, K::Linear},
      {Astrapod::Boss1_PlasmaAttack{}.bltId, K::Plasma},
  };
  for (const Fired& f : fired) {
    const PooledBullet* row = FindPooledBullet(f.id);
    ASSERT_NE(row, nullptr) << f.id;
    EXPECT_EQ(row->kind, f.kind) << f.id;
  }
  const std::set<int> effects = EffectIds();
  std::vector<int> shown{Bullet_Linearly::kDefaultHitEffect, Bullet_Static{}.fxDestroyIndex};
  for (int id : Homing_Missile{}.allDestroyEffects) shown.push_back(id);
  for (int id : shown) EXPECT_EQ(effects.count(id), 1u) << id;
}

TEST_F(CombatTemplatesTest, EveryTemplateCarriesItsPoolIdItsKindAHitCircleAndItsLook) {
  for (const BulletId& b : AllBulletIds()) {
    const std::string what = "id " + std::to_string(b.id);
    const engine::Template* source = engine::Resources::TryLoad(BulletTemplatePath(*b.row, b.id));
    ASSERT_NE(source, nullptr) << what;
    const GameObject& go = run.world.resources().Inspect(*source);
    const IPooling* pooling = go.GetComponent<IPooling>();
    ASSERT_NE(pooling, nullptr) << what;
    EXPECT_EQ(pooling->GetID(), b.id) << what;
    EXPECT_NE(go.GetComponent<IBullet>(), nullptr) << what;
    EXPECT_TRUE(CarriesKind(go, b.row->kind)) << what;
    const auto* circle = go.GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr) << what;
    EXPECT_TRUE(circle->isTrigger()) << what;
    EXPECT_FLOAT_EQ(circle->radius(), b.row->radius) << what;
    const auto* body = go.GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(body, nullptr) << what;
    EXPECT_EQ(body->sprite().name, b.row->sprite) << what;
    EXPECT_EQ(body->color(), b.row->tint) << what;
    EXPECT_EQ(go.layer(), PhysicsLayers::BulletsOf(b.row->side)) << what;
  }
  for (const PooledEffect& effect : PooledEffects()) {
    const engine::Template* source = engine::Resources::TryLoad(EffectTemplatePath(effect));
    ASSERT_NE(source, nullptr) << effect.id;
    const GameObject& go = run.world.resources().Inspect(*source);
    ASSERT_NE(go.GetComponent<IPooling>(), nullptr) << effect.id;
    EXPECT_EQ(go.GetComponent<IPooling>()->GetID(), effect.id);
    EXPECT_NE(go.GetComponent<Astrapod::Effect::Effect_Timer>(), nullptr) << effect.id;
    const bool sparks = go.GetComponent<engine::ParticleSystem>() != nullptr;
    EXPECT_EQ(sparks, effect.look == PooledEffectLook::Particles) << effect.id;
  }
}

TEST_F(CombatTemplatesTest, EveryBulletAndEffectGoesBackToThePoolWhenItsLifeEnds) {
  std::vector<std::pair<int, GameObject*>> fired;
  for (const BulletId& b : AllBulletIds()) fired.emplace_back(b.id, &Fire(*b.row, b.id, {0, 0}, 0, 15, 1));
  for (const PooledEffect& effect : PooledEffects()) {
    GameObject* fx = PoolingManager::GetObject(effect.id, engine::Vector3{0, 0, GameLayer::layerBullet});
    ASSERT_NE(fx, nullptr) << effect.id;
    fx->SetActive(true);
    fired.emplace_back(effect.id, fx);
  }
  run.Seconds(1.5f);
  // The standing kinds wait for their owner to put them away.
  for (auto& [id, go] : fired)
    if (FindPooledBullet(id) && FindPooledBullet(id)->kind == K::Static && go->activeSelf())
      go->GetComponent<IBullet>()->Revoke();
  run.Seconds(12);
  // Bullets fire bullets of their own (hop pairs, bombs, fragments), so a pool id may hold
  // several free objects; the one fired is among them.
  for (auto& [id, go] : fired) {
    EXPECT_FALSE(go->activeSelf()) << id << " is still out";
    bool free = false;
    for (int taken = 0; taken < kMostFreeOfAnId && !free; ++taken) free = PoolingManager::GetObject(id) == go;
    EXPECT_TRUE(free) << id << " is free in its pool again";
  }
}

// One shot per family flies at a live enemy in its path: it reports that enemy once, shows
// the family's hit effect (none for rockets and blades) and, unless it passes through, is
// back in the pool.
TEST_F(CombatTemplatesTest, EachFamilyHitsATargetInItsPathAndReportsItOnce) {
  const std::set<int> spark{Bullet_Linearly::kDefaultHitEffect};
  const std::set<int> blast{91001, 91002, 91003};
  struct Case {
    int id;
    float angle;
    float speed;
    Vector2 enemyAt;
    std::set<int> effects;  // one of these shows
    bool staysOut;          // passes through its target
  };
  const Case cases[] = {
      {80021, 0, 8, {0, 3}, spark, false},      // boss bullet, trigger contact
      {80001, 0, 31, {0, 4}, spark, false},     // fast ship bullet, line cast
      {80039, 0, 6, {0, 3}, spark, false},      // accelerating enemy bullet
      {80100, 0, 8, {0, 3}, spark, false},      // swaying boss bullet
      {80139, 180, 8, {0, -3}, spark, false},   // laser bolt flying down
      {80005, 0, 8, {0, 3}, {}, false},         // rocket
      {88004, 0, 8, {0, 3}, blast, false},      // homing missile
      {80038, 0, 8, {0, 3}, {}, true},          // plasma passes through
      {88015, 0, 8, {0, 3}, {}, true},          // blade cuts through
      {80048, 90, 8, {0, 2.5f}, spark, false},  // hopping bullet: angles from +x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id));
    calls = {};
    GameObject& enemy = target_testing::Enemy(c.enemyAt, 30001, "Untagged", {1, 1});
    run.Frames(1);
    GameObject& shot = Fire(*FindPooledBullet(c.id), c.id, {0, 0}, c.angle, c.speed, 3);
    std::set<int> shownAtHit;
    for (int frame = 0; frame < 180 && calls.hits.empty(); ++frame) run.Frames(1);
    run.Frames(1);
    shownAtHit = ShownEffects();
    run.Seconds(1);
    ASSERT_EQ(calls.hits.size(), 1u);
    EXPECT_EQ(calls.hits[0], &enemy);
    if (!c.effects.empty()) {
      bool shown = false;
      for (int id : c.effects) shown = shown || shownAtHit.count(id) > 0;
      EXPECT_TRUE(shown) << "the hit effect shows";
    }
    if (!c.staysOut) {
      EXPECT_FALSE(shot.activeSelf()) << "back in the pool after the hit";
    }
    if (!c.staysOut) {
      EXPECT_TRUE(calls.ends.empty()) << "a hit is no end";
    }
    run.world.Destroy(&enemy.transform().parent()->gameObject());
    shot.GetComponent<IBullet>()->Revoke();
    run.Frames(1);
  }
}

// The family decides the side, and the side the layer: the ship's families fly on the ship
// bullets' layer (the ship's own shots, drones, rockets, missiles and plasma), the rest on the
// enemy bullets' layer.
TEST_F(CombatTemplatesTest, EachBulletFliesOnTheLayerOfItsSide) {
  using L = PhysicsLayers;
  const std::pair<int, int> cases[] = {
      {80001, L::shipBullets},   // ship normal bullet
      {80005, L::shipBullets},   // ship talent rocket
      {80016, L::shipBullets},   // drone big shot
      {80053, L::shipBullets},   // drone spread inside the enemy range
      {80131, L::shipBullets},   // ship 7's fan bullet inside the boss range
      {88004, L::shipBullets},   // homing missile
      {88034, L::shipBullets},   // ship plasma
      {80020, L::enemyBullets},  // enemy bullet
      {80038, L::enemyBullets},  // enemy plasma
      {80046, L::enemyBullets},  // enemy sine missile
      {80079, L::enemyBullets},  // bomb fragment
      {80139, L::enemyBullets},  // laser bolt
      {80188, L::enemyBullets},  // boss rocket
  };
  for (auto [id, layer] : cases) {
    GameObject* go = PoolingManager::GetObject(id);
    ASSERT_NE(go, nullptr) << id;
    EXPECT_EQ(go->layer(), layer) << id;
  }
}

// Rings leave one muzzle together: under the stage's collision matrix two enemy bullets on one
// spot never touch, even when their target layers would count each other, while a bullet still
// hits the ship's hit box. Without the matrix they hit each other.
TEST_F(CombatTemplatesTest, UnderTheStagesMatrixOverlappingBulletsMakeNoContactButStillHitTheShip) {
  using L = PhysicsLayers;
  constexpr int kEnemyBullet = 80020;
  const PooledBullet& row = *FindPooledBullet(kEnemyBullet);
  GameObject& ship = GameObject::Create("Ship");
  ship.SetLayer(L::shipHitBoxes);
  ship.transform().SetPosition({3, 2, GameLayer::layerPlayer});
  auto& box = ship.AddComponent<engine::BoxCollider2D>();
  box.SetSize({1, 1});
  box.SetIsTrigger(true);
  const engine::LayerMask bulletsAndShip = L::MaskOf(L::enemyBullets) | L::MaskOf(L::shipHitBoxes);
  for (bool stageMatrix : {false, true}) {
    SCOPED_TRACE(stageMatrix ? "stage matrix" : "every layer meets every layer");
    engine::CollisionMatrix& matrix = engine::Physics2D::Current().collisionMatrix();
    matrix = engine::CollisionMatrix();
    if (stageMatrix) ApplyStageCollisionMatrix(matrix);
    calls = {};
    GameObject& first = Fire(row, kEnemyBullet, {0, 0}, 0, 0, 3, nullptr, bulletsAndShip);
    GameObject& second = Fire(row, kEnemyBullet, {0, 0}, 0, 0, 3, nullptr, bulletsAndShip);
    Fire(row, kEnemyBullet, {3, 0}, 0, 6, 3, nullptr, bulletsAndShip);
    run.Seconds(0.5f);
    const auto hitsOn = [&](const GameObject& target) {
      return std::count(calls.hits.begin(), calls.hits.end(), &target);
    };
    EXPECT_EQ(hitsOn(ship), 1);
    EXPECT_EQ(hitsOn(first) + hitsOn(second) > 0, !stageMatrix);
    EXPECT_EQ(first.activeSelf() && second.activeSelf(), stageMatrix);
    for (GameObject* bullet : {&first, &second})
      if (bullet->activeSelf()) bullet->GetComponent<IBullet>()->Revoke();
    run.Frames(1);
  }
}

}  // namespace
