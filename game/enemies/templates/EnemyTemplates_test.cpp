/*
 * Runs the registered templates in a headless engine, taking enemies and bosses from the pool as
 * the game does. The fixture registers the templates, sets up the run's data and the pool, and
 * writes down three enemy events in the order they are posted. The tests place enemies, hit them
 * through their hit boxes, let simulated time pass, and compare events, health and active objects.
 * Boss tests go through the turns one at a time, since the next guns come out only after the
 * current ones are shot down.
 */
#include "game/enemies/templates/EnemyTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/bosses_late/templates/LateBossTemplates.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/behaviours/Enemy_SpawnChilds.h"
#include "game/enemies/boss_weapons/Boss_Rocket.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/enemies/health/Enemy_Burned.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/health/Enemy_Stun.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/BossTemplates.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/mini_bosses/templates/MiniBossTemplates.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/layouts/LayoutFiles.h"
#include "game/stage_content/layouts/WaveLayout.h"

namespace {

using combat_testing::RecordingTarget;
using engine::GameObject;

constexpr int kFighter = 30001, kEnemyBullet = 80020;
// Boss ids the tables name for bosses that come with their own issues (bosses 3 to 5).
constexpr int kLateBossesFrom = 39003;
// The supply crate comes with the ship's templates.
constexpr int kSupplyCrate = 38002;

class EnemyTemplatesTest : public ::testing::Test {
 protected:
  // The templates are registered before the PoolingManager is created, because they have to be
  // there when it wakes. The engine is a member, so its world already exists when this body runs.
  EnemyTemplatesTest() {
    RegisterCombatTemplates();
    RegisterEnemyTemplates();
    RegisterLateBossTemplates();  // the boss waves bring them too
    RegisterMiniBossTemplates();
    GameObject& run = GameObject::Create("GP_Datas");
    run.AddComponent<GP_Datas>().enemyLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    // All three events go into one list, so a test can check their order as well as their number.
    for (EventID id : EventIDs{EventID::BusrtItems, EventID::OnEnemyDie, EventID::OnPoolEnemy})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback<>([this, id] { heard.push_back(id); }));
  }

  // A pooled enemy put down at `at` in free air, as a spawner does.
  Enemy_Sub& Place(int id, engine::Vector2 at) {
    GameObject* object = PoolingManager::GetObject(id);
    EXPECT_NE(object, nullptr) << id;
    auto& enemy = *object->GetComponent<Enemy_Sub>();
    enemy.SetPosition(at.x, at.y, 6);
    return enemy;
  }
  // A ship the enemies aim at and shoot: a hit box on the ship's layer with a target behind it.
  RecordingTarget& Ship(engine::Vector2 at) {
    // Besides the hit box, the ship is entered as the run's player, since that is where aiming
    // enemies look for it. A later call replaces the player, so a test that builds a second ship
    // switches the first one off.
    GameObject& ship = GameObject::Create("Ship");
    ship.SetLayer(PhysicsLayers::shipHitBoxes);
    ship.transform().SetPosition({at.x, at.y, 0});
    auto& target = ship.AddComponent<RecordingTarget>(1e9f);
    ship.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    ship.GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    GP_Datas::Instance().player = ship.transform();
    return target;
  }
  // Static, so that lambdas without captures can call it. The damage enters through Obj_Collider,
  // as a real hit does, and the hit box must accept it. The default of 1e9 is above even the
  // 100000000 health of an unkillable enemy.
  static void Shoot(GameObject& at, float damage = 1e9f) {
    Damager shot(damage);
    ASSERT_TRUE(Obj_Collider::Damage(&at, shot));
  }
  // Sixty frames make a second. Rounding keeps a float result just under a whole number from
  // losing a frame.
  void Seconds(float s) { headless.Frames(static_cast<int>(std::lround(s * 60))); }
  int ActiveBullets() {
    // Pooled bullets stay in the world while switched off, so only those active in the hierarchy
    // count as flying.
    int active = 0;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      active += pooled->id == kEnemyBullet && pooled->gameObject().activeInHierarchy();
    return active;
  }

  engine::testing::HeadlessEngine headless;
  std::vector<EventID> heard;
};

// Collects ids from the wave layouts, the enemy tables, the carriers and the boss list, then asks
// the pool for each. The set folds together ids that several sources name.
TEST_F(EnemyTemplatesTest, EveryEnemyTheWavesAndTablesNameComesFromThePool) {
  std::set<int> named;
  const engine::Resources& resources = headless.world.resources();
  int waves = 0;
  for (const std::string& path : resources.ListTexts(kLayoutsFolder)) {
    if (!IsWaveLayoutPath(path)) continue;
    const std::optional<WaveLayout> wave = ReadWaveLayout(resources, path);
    ASSERT_TRUE(wave) << path;
    ++waves;
    for (const SpawnPointLayout& point : wave->points)
      named.insert(point.data.listPrefabEnemies.begin(), point.data.listPrefabEnemies.end());
  }
  // Guards against an empty or misread folder, which would leave the test passing with hardly any
  // ids checked.
  EXPECT_GT(waves, 200);
  for (int id : Enemy_Get_Datas::ListedEnemyIds())
    if (id >= 30000 && id < kLateBossesFrom) named.insert(id);
  named.insert(Enemy_Data_Balance::listStaticEmemies.begin(), Enemy_Data_Balance::listStaticEmemies.end());
  const std::vector<int> carried = Enemy_SpawnChilds{}.listId;
  named.insert(carried.begin(), carried.end());
  named.insert(kFirstGenerationBossIds.begin(), kFirstGenerationBossIds.end());
  named.erase(kSupplyCrate);  // the waves place it like an enemy, but it is the ship's ally

  for (int id : named) {
    GameObject* object = PoolingManager::GetObject(id);
    ASSERT_NE(object, nullptr) << "enemy " << id;
    const Enemy_Sub* enemy = object->GetComponent<Enemy_Sub>();
    ASSERT_NE(enemy, nullptr) << id;
    // Catches a template that was registered under one id but carries another.
    EXPECT_EQ(enemy->GetID(), id);
  }
}

// Shooting and ramming must lead to the same four events: the drops, the kill, then the pool event
// twice.
TEST_F(EnemyTemplatesTest, EachEndPostsItsEventsInOrderAndAnEnemyEndsOnce) {
  using E = EventID;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*end)(Enemy_Sub&);
    std::vector<EventID> posted;
  };
  const Case cases[] = {
      {"shot down",
       [](Enemy_Sub& e) { Shoot(e.gameObject()); },
       {E::BusrtItems, E::OnEnemyDie, E::OnPoolEnemy, E::OnPoolEnemy}},
      {"rammed", [](Enemy_Sub& e) { e.Destroyed(); }, {E::BusrtItems, E::OnEnemyDie, E::OnPoolEnemy, E::OnPoolEnemy}},
      // Rammed and caught by a blast in the same moment: the second end of the life is nothing.
      {"rammed, then shot",
       [](Enemy_Sub& e) {
         e.Destroyed();
         // Shoot still demands that the hit box accepts this shot, so the enemy itself has to
         // ignore it for the list to stay at four events.
         Shoot(e.gameObject());
         e.Destroyed();
       },
       {E::BusrtItems, E::OnEnemyDie, E::OnPoolEnemy, E::OnPoolEnemy}},
  };
  for (const Case& c : cases) {
    Enemy_Sub& enemy = Place(kFighter, {0, 4});
    // Drops whatever was posted before, so the comparison covers just the end being tested.
    heard.clear();
    c.end(enemy);
    EXPECT_EQ(heard, c.posted) << c.what;
    EXPECT_FALSE(enemy.gameObject().activeSelf()) << c.what << ": back in the pool";
  }
}

TEST_F(EnemyTemplatesTest, TheKillCallbackSeesTheEnemyAlreadyPooledAndLeavingTheFieldIsNoKill) {
  Enemy_Sub& enemy = Place(kFighter, {0, 4});
  bool pooledWhenTold = false;
  // The callback looks at the victim while it is being told, which shows that the enemy went back
  // to the pool before the killer heard of it.
  Damager shot(1e9f, [&](GameObject& victim) { pooledWhenTold = !victim.activeSelf(); });
  enemy.TakeDamage(shot, false);
  EXPECT_TRUE(pooledWhenTold);

  // Put down in free air it flies down the field and goes back below it, posting only that.
  Enemy_Sub& passing = Place(kFighter, {0, -13});
  heard.clear();
  Seconds(3);
  // With no drops and no kill event in the list, an enemy that slips past gives the player
  // nothing.
  EXPECT_EQ(heard, std::vector<EventID>{EventID::OnPoolEnemy});
  EXPECT_FALSE(passing.gameObject().activeSelf());
}

// Each case hits one fighter 2000 times within a single moment, with no frames in between, so a
// fire that was set has no time to tick.
TEST_F(EnemyTemplatesTest, HitsRollTheStunAndBurnAbilitiesAndAnUntouchableEnemyTakesNothing) {
  struct Case {
    const char* what;
    std::vector<int> abilities;
    // At one in a hundred, 2000 hits give about 20 stuns. The range of 5 to 45 is wide enough that
    // chance alone will hardly ever fail the test.
    int fewestStuns, mostStuns;  // of 2000 hits
    bool burns;
  } const cases[] = {
      {"no abilities", {}, 0, 0, false},
      {"ability 31: one hit in a hundred stuns", {31}, 5, 45, false},
      {"ability 34: every hit sets a fire", {34}, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GP_Datas::allAbilities() = c.abilities;
    Enemy_Sub& enemy = Place(kFighter, {0, 4});
    auto& data = *enemy.GetComponent<Enemy_Datas>();
    auto& stun = *enemy.GetComponent<Enemy_Stun>();
    auto& burn = *enemy.GetComponent<Enemy_Burned>();
    int stuns = 0;
    for (int hit = 0; hit < 2000; ++hit) {
      // All 2000 hits together add up to 0.2 damage, so the enemy outlives the loop.
      Damager graze(1e-4f);
      enemy.TakeDamage(graze, false);
      if (stun.stunned) ++stuns;
      // Clears the stun so that each hit is judged alone; otherwise one stun would be counted
      // again on the hits after it.
      stun.Init();
    }
    EXPECT_GE(stuns, c.fewestStuns);
    EXPECT_LE(stuns, c.mostStuns);
    EXPECT_EQ(burn.burnDuration > 0, c.burns);
    if (c.burns) {
      // 0.4 of 0.0001 is 0.00004, so the tolerance has to be far smaller than usual.
      EXPECT_NEAR(burn.burnDamager.damage, 0.4f * 1e-4f, 1e-9f) << "0.4 of the hit";
    }
    EXPECT_GT(data.CurrentHealthPoint, 0);
    enemy.Destroyed();
  }
  // The ability list is reached through the class, not through this test's run, so it is emptied
  // to keep it from reaching later tests.
  GP_Datas::allAbilities().clear();

  Enemy_Sub& shielded = Place(kFighter, {0, 4});
  auto& data = *shielded.GetComponent<Enemy_Datas>();
  const float full = data.CurrentHealthPoint;
  shielded.SetIsCanAttack(false);  // not on screen yet
  // The hit box accepts the shot even now; the enemy is what refuses the damage, so its health
  // stays exactly as it was.
  Shoot(shielded.gameObject());
  EXPECT_EQ(data.CurrentHealthPoint, full);
  EXPECT_TRUE(shielded.gameObject().activeSelf());
  // The same shot kills once the enemy can be attacked, which proves that the flag alone protected
  // it.
  shielded.SetIsCanAttack(true);
  Shoot(shielded.gameObject());
  EXPECT_FALSE(shielded.gameObject().activeSelf());
}

// The fire takes a fixed amount per physics step, not per frame. If full health is 2400, the hit
// is 2.4, a tick is 0.96, and the whole second costs 48.
TEST_F(EnemyTemplatesTest, AFireTicksItsShareOfTheHitEveryPhysicsStepUntilItsTimeIsOut) {
  Enemy_Sub& enemy = Place(kFighter, {0, 8});
  auto& data = *enemy.GetComponent<Enemy_Datas>();
  const float full = data.CurrentHealthPoint;
  // A thousandth of full health keeps the burn small: 50 ticks of 0.4 of it take 2 percent, so the
  // enemy lives through the test.
  Damager flame(full / 1000);
  enemy.Burn(flame, 0.4f, 1);  // 0.4 of the hit each step, for one second
  const float tick = 0.4f * full / 1000;
  Seconds(0.5f);
  // Dividing the lost health by one tick gives the number of ticks. The tolerance of 2 allows for
  // steps that fall on either side of the half second.
  EXPECT_NEAR((full - data.CurrentHealthPoint) / tick, 25, 2) << "50 physics steps a second";
  Seconds(1);
  const float burnt = full - data.CurrentHealthPoint;
  EXPECT_NEAR(burnt / tick, 50, 2);
  Seconds(0.5f);
  // Compares with the loss measured half a second earlier, so even one late tick would show.
  EXPECT_FLOAT_EQ(full - data.CurrentHealthPoint, burnt) << "out after its second";
}

// The enemy dies at (0, 4). The near box is 2.5 units away and inside the blast; the far one is
// 3.5 away, and with its own radius of 0.3 its edge is still 3.2 away, so it must stay unhurt.
TEST_F(EnemyTemplatesTest, AKillWithAbility32BlastsTheHitBoxesAroundIt) {
  auto hitBox = [](engine::Vector2 at) -> RecordingTarget& {
    GameObject& box = GameObject::Create("Neighbour");
    box.SetLayer(PhysicsLayers::enemyHitBoxes);
    box.transform().SetPosition({at.x, at.y, 0});
    auto& target = box.AddComponent<RecordingTarget>(1e9f);
    auto& circle = box.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.3f);
    circle.SetIsTrigger(true);
    box.AddComponent<Obj_Collider>().rootTransform = box.transform();
    return target;
  };
  for (bool held : {false, true}) {
    SCOPED_TRACE(held ? "ability 32 held" : "without ability 32");
    GP_Datas::allAbilities() = held ? std::vector<int>{32} : std::vector<int>{};
    RecordingTarget& near = hitBox({2.5f, 4});
    RecordingTarget& far = hitBox({0, 7.5f});
    // Runs one frame with the neighbours in the world before the enemy is placed and killed.
    headless.Frames(1);
    Enemy_Sub& enemy = Place(kFighter, {0, 4});
    Shoot(enemy.gameObject());
    EXPECT_EQ(near.hits, held ? std::vector<float>{20000} : std::vector<float>{});
    EXPECT_TRUE(far.hits.empty()) << "beyond the radius of 3";
    // Takes this round's boxes out, so the next round's blast meets only its own pair.
    near.gameObject().SetActive(false);
    far.gameObject().SetActive(false);
  }
  GP_Datas::allAbilities().clear();
}

// The second case differs from the first only in the switched-off animator, so silence there shows
// that the gun doesn't fire on a timer of its own.
TEST_F(EnemyTemplatesTest, AnEnemyFiresOnlyWhenItsClipEventReleasesItsGun) {
  struct Case {
    const char* what;
    bool animated;
    bool fires;
  };
  for (const Case& c : {Case{"with its clip", true, true}, Case{"animator off", false, false}}) {
    RecordingTarget& ship = Ship({0, -4});
    Enemy_Sub& enemy = Place(30015, {0, 4});  // a turret: it holds still and aims at the ship
    // Cleared so that the enemy is not treated as riding something that carries it.
    enemy.GetComponent<Enemy_Movement>()->isTurret = false;
    // The animator sits on the "Gun" child, not on the enemy's root.
    auto* animator = enemy.gameObject().GetComponentInChildren<engine::anim::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetEnabled(c.animated);
    Seconds(6);
    // Either sign counts as firing, because a bullet that has already hit may be back in the pool
    // by now.
    EXPECT_EQ(ActiveBullets() > 0 || !ship.hits.empty(), c.fires) << c.what;
    if (c.fires) {
      EXPECT_FALSE(ship.hits.empty()) << "its bullets hurt the ship";
    }
    // The next case asks the pool for the same id and may get this object again, which is why each
    // case sets the animator on or off explicitly.
    PoolingManager::PoolObject(&enemy.gameObject());
    ship.gameObject().SetActive(false);
  }
}

// The gun enemies of a boss now out.
std::vector<GameObject*> GunsOut(GameObject& boss) {
  std::vector<GameObject*> guns;
  for (Enemy_Sub* part : boss.GetComponentsInChildren<Enemy_Sub>())
    if (&part->gameObject() != &boss && part->IsAlive()) guns.push_back(&part->gameObject());
  return guns;
}

// Follows a boss from entrance to defeat: warning, descent, each turn of guns, then the death
// animation. Only the guns are shot, never the boss, so its end has to come from the last gun.
TEST_F(EnemyTemplatesTest, ABossHoldsBehindItsWarningThenFightsItsTurnsToItsDefeat) {
  struct Case {
    int id;
    std::vector<int> turns;  // guns per turn
    const char* slot;        // a slot the first gun's death changes
    const char* attachment;  // what it shows afterwards
  };
  const Case cases[] = {{39001, {4, 2, 1}, "Wing1.11", "Wing1.6"}, {39002, {3, 3, 2}, "Gun6", ""}};
  for (const Case& c : cases) {
    Enemy_Sub& boss = Place(c.id, {0, 9});
    GameObject& object = boss.gameObject();
    Seconds(3.4f);
    EXPECT_TRUE(GunsOut(object).empty()) << c.id << ": nothing comes out during the warning";
    EXPECT_FLOAT_EQ(object.transform().position().y, 9) << c.id << ": it holds during the warning";
    bool warned = false;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      warned |= pooled->id == 90005 && pooled->gameObject().activeInHierarchy();
    EXPECT_TRUE(warned) << c.id;
    // From 9 down to 4.5 at the boss speed of 2.5 takes 1.8 seconds, so four seconds cover the
    // rest of the warning and the whole descent.
    Seconds(4);
    EXPECT_NEAR(object.transform().position().y, 4.5f, 0.01f) << c.id << ": it comes down and holds";

    const auto* skeleton = object.GetComponentInChildren<engine::anim::SkeletonAnimation>();
    for (std::size_t turn = 0; turn < c.turns.size(); ++turn) {
      // Read afresh each turn, because the guns of the next turn are out only after the current
      // ones are down.
      const std::vector<GameObject*> guns = GunsOut(object);
      ASSERT_EQ(guns.size(), static_cast<std::size_t>(c.turns[turn])) << c.id << " turn " << turn;
      heard.clear();
      for (GameObject* gun : guns) Shoot(*gun);
      EXPECT_EQ(std::count(heard.begin(), heard.end(), EventID::OnEnemyDie), c.turns[turn]) << "each gun is a kill";
      // The last gun down begins the ending, which bursts the boss's own drops.
      const bool last = turn + 1 == c.turns.size();
      // For boss 39001 the turns have 4, 2 and 1 guns, so the drop events number 4, 2 and then 2,
      // the last including the boss's own.
      EXPECT_EQ(std::count(heard.begin(), heard.end(), EventID::BusrtItems), c.turns[turn] + (last ? 1 : 0)) << c.id;
      if (turn == 0) {
        EXPECT_EQ(skeleton->skeleton().GetAttachment(c.slot), c.attachment) << c.id;
      }
      // Even after the last gun the boss is still there, because its death animation has yet to
      // play.
      EXPECT_TRUE(object.activeSelf());
      if (!last) Seconds(1.2f);  // the transition, then the next turn's guns
    }
    heard.clear();
    Seconds(2);
    // The boss's drops are missing from this list because they were already posted when the last
    // gun fell.
    EXPECT_EQ(heard, (std::vector<EventID>{EventID::OnEnemyDie, EventID::OnPoolEnemy}))
        << c.id << ": its death animation over, the defeat";
    EXPECT_FALSE(object.activeSelf()) << c.id;
  }
}

// One test serves all three mini-bosses because it asks only that each turn has guns, not how
// many.
TEST_F(EnemyTemplatesTest, AMiniBossEndsAfterItsTwoTurns) {
  // Mini-boss 1 waits for its animations, mini-boss 2 moves on at once; the later mini-boss 2
  // fights its turns behind a director of its own.
  for (int id : {37001, 37002, MiniBossPoolId(2)}) {
    Enemy_Sub& boss = Place(id, {0, 6});
    GameObject& object = boss.gameObject();
    Seconds(4);
    // Cleared once, before the first turn, so the count at the end covers the whole fight.
    heard.clear();
    int shot = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const std::vector<GameObject*> guns = GunsOut(object);
      ASSERT_FALSE(guns.empty()) << id << " turn " << turn;
      for (GameObject* gun : guns) Shoot(*gun);
      // Adds up the guns actually found, since the number per turn differs between the
      // mini-bosses.
      shot += static_cast<int>(guns.size());
      Seconds(1.2f);
    }
    Seconds(2);
    // The extra kill is the mini-boss itself. With a third turn of guns it would still be alive
    // here, and the test would fail.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), EventID::OnEnemyDie), shot + 1) << id << ": its guns, then itself";
    EXPECT_FALSE(object.activeSelf()) << id;
  }
}

// Runs the strike component on a bare object, without a boss around it, so the test calls the
// launch that an animation event would otherwise trigger.
TEST_F(EnemyTemplatesTest, TheBossRocketFallsOnItsMarkerAndSkipsAStrikeWhileTheShipIsMissing) {
  RecordingTarget& ship = Ship({0, 0});
  GameObject& boss = GameObject::Create("Boss");
  auto& strike = boss.AddComponent<Boss_Rocket>();
  strike.ranger = 100;  // wherever the marker shows
  // The component needs a frame to fetch its marker and rocket before they can be checked.
  headless.Frames(1);
  ASSERT_TRUE(strike.target && strike.bullet) << "it keeps its marker and rocket";

  strike.ShootOut();  // the launch animation's event
  Seconds(2.5f);      // the climb
  EXPECT_TRUE(strike.target->gameObject().activeSelf()) << "the marker shows";
  EXPECT_TRUE(ship.hits.empty());
  Seconds(3 + 0.1f + 2.5f);  // the wait, then the fall
  // Exactly one hit: the rocket must neither miss nor hurt the ship twice on its way through.
  ASSERT_EQ(ship.hits.size(), 1u);
  // The nominal 600 goes through the same power scaling as the game's own damage, so the test
  // holds if that scaling changes.
  EXPECT_FLOAT_EQ(ship.hits[0], Enemy_Get_Datas::GetDamagePowered(600));
  EXPECT_FALSE(strike.target->gameObject().activeSelf());

  // The ship object itself is still there; only the run's reference to it is gone, and that is
  // enough to skip the strike.
  GP_Datas::Instance().player = nullptr;  // the ship is being replaced
  strike.ShootOut();
  Seconds(2.5f);
  EXPECT_FALSE(strike.target->gameObject().activeSelf()) << "no marker without a ship";
  // A skipped strike must still schedule the next one, or the boss would stop launching rockets
  // for good.
  EXPECT_TRUE(strike.IsInvoking(&Boss_Rocket::AttackRocket)) << "the chain goes on at the next launch";
}

TEST_F(EnemyTemplatesTest, ACarriersReleasedEnemiesAreCountedLikeSpawnedOnesAndFlyItsColumn) {
  Enemy_Sub& carrier = Place(30039, {1, 6});
  // The carrier was already put down with its drift on, so it is placed again once the drift is
  // off.
  carrier.GetComponent<Enemy_Movement>()->driftWhenPlaced = false;
  carrier.SetPosition(1, 6, 6);  // it hovers where it was put
  // Starts the count from zero, so that it holds only what the carrier releases.
  GP_Datas::Instance().spawnCount = 0;
  Seconds(5);
  const int released = GP_Datas::Instance().spawnCount;
  // Even at the slowest pace three releases take 3 times 1.5, or 4.5 seconds, which fits into the
  // five that passed.
  EXPECT_GE(released, 3) << "one every 1 to 1.5 s, a pause of 2 s after each third";
  EXPECT_LE(released, 5);
  int flying = 0;
  for (Enemy_Sub* enemy : headless.world.FindObjectsOfType<Enemy_Sub>()) {
    // Skips the carrier, objects resting in the pool, and anything whose id is 0.
    if (enemy == &carrier || !enemy->gameObject().activeInHierarchy() || enemy->GetID() == 0) continue;
    ++flying;
    // The extra 0.0001 leaves room for float rounding at the edge of the one-unit band.
    EXPECT_LE(std::fabs(enemy->transform().position().x - 1), 1.0001f) << "within a unit of the carrier's column";
    EXPECT_LT(enemy->transform().position().y, 6);
  }
  // The counter and the enemies really in flight must agree, so a release that isn't counted, or
  // is counted twice, fails here.
  EXPECT_EQ(flying, released);
}

}  // namespace
