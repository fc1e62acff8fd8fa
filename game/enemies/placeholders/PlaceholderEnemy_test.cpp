/*
 * Drives placeholder enemies through flight, damage and pooling in a headless engine, then checks
 * where they end up and which events they posted. The fixture registers the enemy templates,
 * creates the stage data and the pool, and records three event kinds in `heard`. A test takes an
 * enemy by id, places it with one of its Set calls, lets simulated time pass and compares
 * position, health or the recorded events. Taking alone is not enough: the enemy stays inactive
 * until a placement succeeds.
 */
#include "game/enemies/placeholders/PlaceholderEnemy.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTesting_test.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/placeholders/PlaceholderEnemies.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;

// Three ways of moving: the fighter flies on, the turret only rides its parent and the boss stops
// at a height.
constexpr int kFighter = 30001, kTurret = 30015, kBoss = 39001;
// A layer index, not a mask: the fixture shifts it (1 << 9 = 512) for GP_Datas, while the last
// test compares it unshifted with the object's layer.
constexpr int kEnemyLayer = 9;

// One posted event; the payload is copied because the callback only receives a reference to it.
struct Heard {
  EventID id;
  std::any payload;
};

class PlaceholderEnemyTest : public ::testing::Test {
 protected:
  PlaceholderEnemyTest() {
    RegisterPlaceholderEnemies();
    GameObject::Create("GP_Datas").AddComponent<GP_Datas>().enemyLayer = 1 << kEnemyLayer;
    GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    // The id is captured by value, since the payload does not tell which event was posted. All
    // three listeners append to one list, so its order is the posting order.
    for (EventID id : {EventID::BusrtItems, EventID::OnEnemyDie, EventID::OnPoolEnemy})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback([this, id](const std::any& payload) { heard.push_back({id, payload}); }));
  }

  PlaceholderEnemy& Take(int id) {
    GameObject* object = PoolingManager::GetObject(id);
    EXPECT_NE(object, nullptr) << id;
    return *object->GetComponent<PlaceholderEnemy>();
  }
  // Turns seconds into frames at 60 a second; rounding keeps a product such as 5.9999 from losing
  // a frame.
  void Seconds(float s) { headless.Frames(static_cast<int>(std::lround(s * 60))); }
  static Vector2 At(const PlaceholderEnemy& enemy) {
    const Vector3 p = enemy.transform().position();
    return {p.x, p.y};
  }
  std::vector<EventID> HeardIds() const {
    std::vector<EventID> ids;
    for (const Heard& h : heard) ids.push_back(h.id);
    return ids;
  }

  // As a member it is built before the constructor body runs, so the objects created there already
  // have an engine.
  engine::testing::HeadlessEngine headless;
  std::vector<Heard> heard;
};

// Degrees in 0..360.
float Turned(const PlaceholderEnemy& enemy) {
  // fmod keeps the sign of its first argument: -90 stays -90 here and the next line makes it 270.
  const float z = std::fmod(enemy.transform().eulerAngles().z, 360.f);
  return z < 0 ? z + 360 : z;
}

TEST_F(PlaceholderEnemyTest, FliesTheWayEachPlacementHandsIt) {
  struct Case {
    const char* what;
    std::function<void(PlaceholderEnemy&)> place;
    Vector2 start;
    Vector2 afterOneUnitFlown;  // one unit of flight later
    float turned;               // degrees
  };
  // In the waypoint case half a unit goes down the first leg and the other half along the second:
  // (0, 8), (0, 7.5), (0.5, 7.5). For the two angled cases the body shows the flight angle plus
  // 90: flying along 0 shows 90, flying along -90 shows 0.
  const Case cases[] = {
      {"waypoints: through the corner, then on along the last leg",
       [](PlaceholderEnemy& e) { e.SetWaypoints({{0, 8}, {0, 7.5f}, {3, 7.5f}}); }, {0, 8}, {0.5f, 7.5f}, 0},
      {"a straight line at the given angle, turned a quarter further",
       [](PlaceholderEnemy& e) { e.SetMoveLinearly(1, 2, 0, 0); }, {1, 2}, {2, 2}, 90},
      {"put and turned: on along the angle", [](PlaceholderEnemy& e) { e.SetPositionAndAngle(-2, 9, 0, -90); },
       {-2, 9}, {-2, 8}, 0},
      {"put at a point: down the field, turned like the point",
       [](PlaceholderEnemy& e) {
         // The 30 degrees turn only the body; the flight still goes straight down, from (3, 6) to
         // (3, 5).
         e.SetAngle(30);
         e.SetPosition(3, 6, 0);
       },
       {3, 6}, {3, 5}, 30},
  };
  for (const Case& c : cases) {
    PlaceholderEnemy& enemy = Take(kFighter);
    c.place(enemy);
    EXPECT_TRUE(enemy.gameObject().activeSelf()) << c.what;
    EXPECT_TRUE(Near(At(enemy), c.start, 1e-3f)) << c.what;
    // One unit takes 1 / speed seconds. Seconds rounds to whole frames, so the 1e-3 tolerance
    // needs 60 / speed to be close to a whole number.
    Seconds(1 / enemy.speed);
    EXPECT_TRUE(Near(At(enemy), c.afterOneUnitFlown, 1e-3f)) << c.what;
    EXPECT_NEAR(Turned(enemy), c.turned, 1e-3f) << c.what;
    // Ends this enemy so that it does not fly on while the next case takes one of the same id.
    enemy.Destroyed();
  }
}

TEST_F(PlaceholderEnemyTest, FollowsABezierPathFromItsStart) {
  GameObject& holder = GameObject::Create("Path");
  PathCreator& path = holder.AddComponent<PathCreator>();
  // Evenly spaced control points on one line make the curve run at an even pace, so distances
  // along it can be worked out by hand.
  path.path.points = {{0, 9}, {0, 7}, {0, 5}, {0, 3}};  // a straight segment down
  PlaceholderEnemy& enemy = Take(kFighter);
  enemy.SetPathFollower(path);
  EXPECT_TRUE(Near(At(enemy), {0, 9}, 1e-3f)) << "the path's start";
  Seconds(2 / enemy.speed);
  EXPECT_NEAR(At(enemy).x, 0, 1e-3f);
  // Two units down from y = 9 is y = 7. Along the path the tolerance is a whole kPathSpacing,
  // across it only 1e-3.
  EXPECT_NEAR(At(enemy).y, 7, PlaceholderEnemy::kPathSpacing);
}

TEST_F(PlaceholderEnemyTest, WaypointsFewerThanTwoLeaveTheEnemyUnplaced) {
  PlaceholderEnemy& enemy = Take(kFighter);
  // A single point gives no leg to fly, so the enemy must stay inactive.
  enemy.SetWaypoints({{0, 8}});
  EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(PlaceholderEnemyTest, ABossHoldsItsPlaceAndATurretOnlyRidesItsParent) {
  PlaceholderEnemy& boss = Take(kBoss);
  boss.SetPosition(0, 7.6f, 7);
  // Long enough to come down the 2.6 units from 7.6 to 5 and then show that it stays there.
  Seconds(10);
  EXPECT_TRUE(Near(At(boss), {0, 5}, 1e-3f)) << "the boss holds at its height";

  GameObject& wave = GameObject::Create("Wave");
  PlaceholderEnemy& turret = Take(kTurret);
  turret.transform().SetParent(&wave.transform(), true);
  turret.SetPosition(2, 8, 9);
  Seconds(1);
  EXPECT_TRUE(Near(At(turret), {2, 8}, 1e-3f)) << "the turret stands";
  // Moving the wave from the origin by -3 has to carry the turret from y = 8 to y = 5.
  wave.transform().SetPosition({0, -3, 0});
  Seconds(0.1f);
  EXPECT_TRUE(Near(At(turret), {2, 5}, 1e-3f)) << "the turret scrolls with its parent";
  EXPECT_TRUE(heard.empty());
}

TEST_F(PlaceholderEnemyTest, ALethalHitPostsDropsDeathAndPoolInThatOrderOnce) {
  PlaceholderEnemy& enemy = Take(kFighter);
  enemy.SetPosition(0, 5, 6);
  // Gives the enemy a known age: 30 frames, checked below as timeLife to within 0.02 s, a little
  // over one frame.
  Seconds(0.5f);
  int kills = 0;
  Damager scratch(enemy.startHealth / 2);
  // Adds 1 only if the reported victim is this very enemy, so the later check for 1 covers both
  // who died and how often.
  Damager lethal(enemy.startHealth, [&](GameObject& victim) { kills += &victim == &enemy.gameObject(); });

  ASSERT_TRUE(Obj_Collider::Damage(&enemy.gameObject(), scratch));
  EXPECT_FLOAT_EQ(enemy.GetCurrentHealth(), enemy.startHealth / 2);
  EXPECT_TRUE(heard.empty());
  Obj_Collider::Damage(&enemy.gameObject(), lethal);
  Obj_Collider::Damage(&enemy.gameObject(), lethal);  // already dead: ignored

  EXPECT_EQ(HeardIds(), (std::vector<EventID>{EventID::BusrtItems, EventID::OnEnemyDie, EventID::OnPoolEnemy}));
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(enemy.gameObject().activeSelf());
  // A reference any_cast throws when the stored type differs, so these casts also pin down the
  // payload type of each event.
  const auto& burst = std::any_cast<const std::vector<engine::Transform*>&>(heard[0].payload);
  EXPECT_EQ(burst, std::vector<engine::Transform*>{&enemy.transform()});
  const auto& death = std::any_cast<const DieEventStruct&>(heard[1].payload);
  EXPECT_EQ(death.go, &enemy.gameObject());
  EXPECT_NEAR(death.timeLife, 0.5f, 0.02f);
  EXPECT_EQ(std::any_cast<GameObject*>(heard[2].payload), &enemy.gameObject());

  // Taken again, it comes back whole.
  PlaceholderEnemy& again = Take(kFighter);
  // The same address shows that the pool reused the dead object, which is why its health must be
  // restored.
  EXPECT_EQ(&again, &enemy);
  again.SetPosition(0, 5, 6);
  EXPECT_FLOAT_EQ(again.GetCurrentHealth(), again.startHealth);
  EXPECT_TRUE(again.IsAlive());
}

TEST_F(PlaceholderEnemyTest, LeavingTheFieldSendsItBackWithoutADeath) {
  struct Case {
    const char* what;
    std::vector<Vector2> waypoints;
    float seconds;  // enough to leave
  };
  // The second case starts outside the field, at x = -9, so being outside must not count as
  // leaving before the enemy has come in.
  const Case cases[] = {
      {"out through the bottom", {{0, 8}, {0, -20}}, 12},
      {"in from beyond the side, then out through the other", {{-9, 5}, {9, 5}}, 8},
  };
  for (const Case& c : cases) {
    // Events left from the previous case would break the comparison with a single id below.
    heard.clear();
    PlaceholderEnemy& enemy = Take(kFighter);
    enemy.SetWaypoints(c.waypoints);
    Seconds(0.2f);
    EXPECT_TRUE(enemy.gameObject().activeSelf()) << c.what << ": still on its way in";
    Seconds(c.seconds);
    EXPECT_FALSE(enemy.gameObject().activeSelf()) << c.what;
    // Going back to the pool is the only event: no items and no death for an enemy that merely
    // left.
    EXPECT_EQ(HeardIds(), std::vector<EventID>{EventID::OnPoolEnemy}) << c.what;
  }
}

TEST_F(PlaceholderEnemyTest, EveryKindIsAPooledHitTargetDrawnAsAnEnemyOrBoss) {
  for (const PlaceholderEnemyKind& kind : PlaceholderEnemyKinds()) {
    const std::string what = std::to_string(kind.id);
    PlaceholderEnemy& enemy = Take(kind.id);
    GameObject& object = enemy.gameObject();
    enemy.SetPosition(0, 0, 6);
    EXPECT_EQ(enemy.GetID(), kind.id) << what;
    EXPECT_EQ(object.tag(), kind.look.boss ? "Boss" : "Enemy") << what;
    EXPECT_EQ(object.layer(), kEnemyLayer) << what;
    const auto* hitBox = object.GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(hitBox, nullptr) << what;
    EXPECT_TRUE(hitBox->isTrigger()) << what;
    Obj_Collider* adapter = Obj_Collider::Of(&object);
    ASSERT_NE(adapter, nullptr) << what;
    // The adapter has to lead to this same enemy, so that a hit on the object reaches its health.
    EXPECT_EQ(adapter->GetIDamageable(), static_cast<IDamageable*>(&enemy)) << what;
    EXPECT_EQ(adapter->GetId(), kind.id) << what;
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr) << what;
    // The shape is worked out from the sprite's name alone, so a kind whose name describes some
    // other shape fails here.
    const engine::ArtShape shape = engine::DescribeSprite(sprite->sprite().name).shape;
    if (kind.look.boss)
      EXPECT_EQ(shape, engine::ArtShape::Boss) << what;
    else
      EXPECT_TRUE(shape == engine::ArtShape::Enemy || shape == engine::ArtShape::Bullet) << what;
  }
}

}  // namespace
