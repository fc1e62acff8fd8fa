/*
 * Drives the jellyfish in a headless engine, frame by frame, and checks the discharge on contact
 * and the cycle of hop and turn. ElectricField builds the whole scene in its constructor, with a
 * probe on the body that records each hit and a listener that counts the EMPs. The ship has no
 * mover, so the tests place it by hand.
 */
#include "game/enemies/hazards/Jellyfish_Electric.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using combat_testing::DamageProbe;
using engine::GameObject;

// An electric jellyfish whose body takes the discharge's zero hit, and a still ship; every
// EMP posted is counted.
struct ElectricField {
  // Declared first because members are built in order: the engine has to exist before the ship and
  // the jellyfish are created, and it is torn down after the other members.
  engine::testing::HeadlessEngine headless;
  GameObject& ship = GameObject::Create("Ship");
  GameObject& jelly = GameObject::Create("JellyfishElectric");
  DamageProbe* body = nullptr;
  Jellyfish_Electric* fish = nullptr;
  int emps = 0;

  explicit ElectricField(engine::Vector2 jellyAt) {
    auto& datas = GameObject::Create("GP_Datas").AddComponent<GP_Datas>();
    datas.player = ship.transform();
    Observer::EventDispatcher::Instance().RegisterListener(EventID::EMPAttack,
                                                           Observer::EventCallback<>([this] { ++emps; }));
    // Kept off until its references are set, since OnEnable starts both routines and uses `col`.
    jelly.SetActive(false);
    jelly.transform().SetPosition({jellyAt.x, jellyAt.y, 0});
    body = &jelly.AddComponent<DamageProbe>(100.f);
    auto& col = jelly.AddComponent<engine::CircleCollider2D>();
    jelly.AddComponent<Obj_Collider>().rootTransform = jelly.transform();
    fish = &jelly.AddComponent<Jellyfish_Electric>();
    fish->parentMove = jelly.transform();
    fish->col = col;
    jelly.SetActive(true);
  }
};

TEST(JellyfishElectricTest, RestingOnTheShipItDischargesEveryFrameUntilTheyPartAndNeverDiesOfIt) {
  // 0.2 from the ship is inside the touch distance of 0.5, and the first frames of a hop are too
  // slow to carry it out again.
  ElectricField field({0, 0.2f});
  EXPECT_FALSE(field.fish->col->enabled()) << "its body collider is off from the start";
  field.headless.Frames(10);
  // A lower bound, because CheckTarget can discharge as well as CheckCollider.
  EXPECT_GE(field.emps, 10);
  // The expected list copies the length of the recorded one, so it would also match with no hits
  // at all; the next check rules that out.
  EXPECT_EQ(field.body->hits, std::vector<float>(field.body->hits.size(), 0.f)) << "each discharge is a zero hit";
  EXPECT_FALSE(field.body->hits.empty());
  EXPECT_TRUE(field.jelly.activeSelf());

  field.ship.transform().SetPosition({5, -5, 0});
  const int before = field.emps;
  field.headless.Frames(10);
  EXPECT_EQ(field.emps, before) << "parted, it discharges no more";
}

TEST(JellyfishElectricTest, ItHopsAlongItsFacingAndTurnsTowardAShipCloseBelowIt) {
  // The distances count from the end of the hop at (0, -2). The ship at (2, -4) is about 2.8 away
  // and 2 lower, so it is inside the radius of 3 and draws a turn. The one at (0, -15) is 13 away.
  // The last is about 1.5 away but 0.2 higher, and a turn needs it more than 0.5 lower.
  struct Case {
    const char* what;
    engine::Vector2 ship;
    bool turns;
  } const cases[] = {{"ship close below and to the right", {2, -4}, true},
                     {"ship far below", {0, -15}, false},
                     {"ship close but level with it", {1.5f, -1.8f}, false}};
  for (const Case& c : cases) {
    // A new scene for each case, so no rotation or count carries over.
    ElectricField field({0, 0});
    field.ship.transform().SetPosition({c.ship.x, c.ship.y, 0});
    // One hop of 2 units down its facing (straight down at rest, about 1 s), the turn (about
    // 0.6 s) and the second's rest after it.
    field.headless.Frames(108);
    const engine::Vector3 at = field.jelly.transform().position();
    EXPECT_NEAR(at.x, 0, 1e-3) << c.what;
    // The hop stops on the first frame at or past 2 units, so a small overshoot is allowed.
    EXPECT_NEAR(at.y, -2, 0.1) << c.what;
    // The turn faces its downward axis at the ship as it stood after the hop.
    const float facing = engine::Mathf::DeltaAngle(0, field.jelly.transform().eulerAngles().z);
    if (c.turns) {
      const engine::Vector3 down = field.jelly.transform().rotation() * engine::Vector3{0, -1, 0};
      // The jellyfish does not move while it turns and rests, so its present position is still the
      // one the turn aimed from.
      const engine::Vector2 to = engine::Vector2{c.ship.x - at.x, c.ship.y - at.y}.normalized();
      EXPECT_NEAR(down.x, to.x, 0.02) << c.what;
      EXPECT_NEAR(down.y, to.y, 0.02) << c.what;
    } else {
      EXPECT_NEAR(facing, 0, 1e-3) << c.what;
    }
  }
}

}  // namespace
