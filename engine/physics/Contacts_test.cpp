/*
 * Steps a physics world and compares the notices that components log with exact, ordered lists.
 * Objects are placed by hand, a step or two sets up a contact, something is changed, and the next
 * steps must tell the right side the right thing. `Step` returns what one step caused, while `Now`
 * picks up what was heard outside a step, such as an exit sent while a collider is being disabled.
 * Tests that run a table either destroy their objects after each row or give the row a world of
 * its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::AddCircle;
using testing::ContactLog;
using testing::NoticeLog;
using testing::Placed;

// `physics` is taken from `world` in its initialiser, so `world` has to stay declared before it.
struct ContactsTest : ::testing::Test {
  World world;
  PhysicsWorld2D& physics = PhysicsWorld2D::Of(world);
  NoticeLog log;

  // What was heard during one step.
  NoticeLog Step() {
    // Drops what set-up or an earlier change left behind, so the result covers this step alone.
    log.clear();
    physics.Step(0.02f);
    return Now();
  }
  // What was heard since the last look.
  NoticeLog Now() {
    NoticeLog out = log;
    log.clear();
    return out;
  }
};

// The circle comes in from x = 3, passes through the box and goes back. The first touching step
// gives Enter, later touching steps give Stay, the first step apart gives Exit, and after that
// there is silence.
TEST_F(ContactsTest, MovedPairGoesThroughEnterStayExitStepByStep) {
  struct Case {
    const char* name;
    bool triggerA, triggerB;
    const char* kind;  // the notice family the pair gets
  };
  // One trigger is enough to make the pair a trigger pair; collision notices need two solids.
  const Case cases[] = {
      {"two triggers", true, true, "Trigger"},
      {"trigger and solid", false, true, "Trigger"},
      {"two solids", false, false, "Collision"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& a = Placed("a", {0, 0});
    AddBox(a, {1, 1}, c.triggerA);
    a.AddComponent<ContactLog>(log);
    GameObject& b = Placed("b", {3, 0});
    AddCircle(b, 0.5f, c.triggerB);
    b.AddComponent<ContactLog>(log);
    std::string k = c.kind;
    // The circle of radius 0.5 touches the unit box while |x| < 1.
    const float path[] = {3, 0.8f, 0.5f, -0.9f, 3, 3};
    // One list for each position in `path`. The entry of a comes first because its collider was
    // made first.
    const NoticeLog expected[] = {
        {},
        {"a:" + k + "Enter b", "b:" + k + "Enter a"},
        {"a:" + k + "Stay b", "b:" + k + "Stay a"},
        {"a:" + k + "Stay b", "b:" + k + "Stay a"},
        {"a:" + k + "Exit b", "b:" + k + "Exit a"},
        {},
    };
    for (int step = 0; step < 6; ++step) {
      b.transform().SetPosition({path[step], 0});
      EXPECT_EQ(Step(), expected[step]) << "step " << step;
    }
    // The pair goes before the next row, which places a new one at the same spots.
    world.DestroyImmediate(&a);
    world.DestroyImmediate(&b);
    log.clear();
  }
}

// Each way of leaving is tried on a contact that has already reached Stay. The exits must come
// from the leaving call itself, before another step runs, and the two steps after it must be
// silent. Where there is a way back, the return counts as a new contact and gives Enter.
TEST_F(ContactsTest, ColliderLeavingMidContactEndsItAtOnceAndHearsNothingMore) {
  struct Case {
    const char* name;
    std::function<void(GameObject& b, Collider2D& collider)> leave;
    NoticeLog atOnce;  // heard during the leave itself
    std::function<void(GameObject& b, Collider2D& collider)> rejoin;
  };
  // Whether b hears its own exit depends on its object still being active at that moment:
  // switching off only the collider leaves it listening, while deactivating the object or its
  // parent does not.
  const Case cases[] = {
      {"collider disabled",
       [](GameObject&, Collider2D& c) { c.SetEnabled(false); },
       {"a:TriggerExit b", "b:TriggerExit a"},  // b's object is still active, so it hears its exit too
       [](GameObject&, Collider2D& c) { c.SetEnabled(true); }},
      {"object deactivated",
       [](GameObject& b, Collider2D&) { b.SetActive(false); },
       {"a:TriggerExit b"},
       [](GameObject& b, Collider2D&) { b.SetActive(true); }},
      {"parent deactivated",
       [](GameObject& b, Collider2D&) { b.transform().parent()->gameObject().SetActive(false); },
       {"a:TriggerExit b"},
       [](GameObject& b, Collider2D&) { b.transform().parent()->gameObject().SetActive(true); }},
      {"object destroyed",
       [](GameObject& b, Collider2D&) { World::Current().DestroyImmediate(&b); },
       {"a:TriggerExit b", "b:TriggerExit a"},  // torn down after its disable notices
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& a = Placed("a", {0, 0});
    AddCircle(a, 0.5f, true);
    a.AddComponent<ContactLog>(log);
    // Gives the parent row something to deactivate; the other rows use the same layout.
    GameObject& holder = Placed("holder", {0, 0});
    GameObject& b = GameObject::Create("b", &holder.transform());
    Collider2D& collider = AddCircle(b, 0.5f, true);
    b.AddComponent<ContactLog>(log);
    // This step gives Enter and the next one Stay, so the leave interrupts a settled contact.
    Step();
    EXPECT_EQ(Step(), (NoticeLog{"a:TriggerStay b", "b:TriggerStay a"}));

    c.leave(b, collider);
    EXPECT_EQ(Now(), c.atOnce);
    EXPECT_EQ(Step(), NoticeLog{});
    EXPECT_EQ(Step(), NoticeLog{});
    // An empty function tests false, which skips this part for the destroyed object.
    if (c.rejoin) {
      c.rejoin(b, collider);
      EXPECT_EQ(Step(), (NoticeLog{"a:TriggerEnter b", "b:TriggerEnter a"}));
    }
    world.DestroyImmediate(&a);
    // Only the holder is named here, since b is already gone in the row that destroys it.
    world.DestroyImmediate(&holder);
    log.clear();
  }
}

// The bystanders are made first, so their slots come before those of a and b, and they carry no
// log. As they leave, the remaining pair has to keep its history: a Stay that turned into a second
// Enter, or a lost Exit, would show that the state was tied to the old slots.
TEST_F(ContactsTest, ContactsKeepTheirStateWhenOtherCollidersLeaveAndTheirSlotsClose) {
  std::vector<GameObject*> bystanders;
  for (const char* name : {"first", "second"}) {
    bystanders.push_back(&Placed(name, {5, 5}));
    AddCircle(*bystanders.back(), 0.5f, true);
  }
  GameObject* b = nullptr;
  for (const char* name : {"a", "b"}) {
    b = &Placed(name, {0, 0});
    AddCircle(*b, 0.5f, true);
    b->AddComponent<ContactLog>(log);
  }
  EXPECT_EQ(Step(), (NoticeLog{"a:TriggerEnter b", "b:TriggerEnter a"}));
  bystanders[0]->SetActive(false);
  EXPECT_EQ(Step(), (NoticeLog{"a:TriggerStay b", "b:TriggerStay a"}));
  bystanders[1]->SetActive(false);
  // The move falls between the same two steps as the second bystander's leaving, so the exit has
  // to name the right pair although both happened at once.
  b->transform().SetPosition({3, 0});
  EXPECT_EQ(Step(), (NoticeLog{"a:TriggerExit b", "b:TriggerExit a"}));
}

// A pooled bullet that switches itself off in its own enter notice.
class PoolOnHit : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { gameObject().SetActive(false); }
};

// Both creation orders are tried because the side made first is told first. With the bullet first,
// the contact is over before the enemy has heard that it began, yet the enemy must still get Enter
// and then Exit, in that order.
TEST_F(ContactsTest, SideThatSwitchesOffInItsEnterStillLetsTheOtherHearEnterThenExit) {
  for (bool bulletFirst : {true, false}) {
    SCOPED_TRACE(bulletFirst ? "bullet made first" : "enemy made first");
    auto makeBullet = [&]() -> GameObject& {
      GameObject& bullet = Placed("bullet", {0, 0});
      AddCircle(bullet, 0.1f, true);
      bullet.AddComponent<PoolOnHit>();
      bullet.AddComponent<ContactLog>(log);
      return bullet;
    };
    auto makeEnemy = [&]() -> GameObject& {
      GameObject& enemy = Placed("enemy", {0, 0});
      AddBox(enemy, {1, 1}, true);
      enemy.AddComponent<ContactLog>(log);
      return enemy;
    };
    GameObject* bullet = bulletFirst ? &makeBullet() : nullptr;
    GameObject& enemy = makeEnemy();
    if (!bullet) bullet = &makeBullet();

    NoticeLog heard = Step();
    // Only the enemy's side is fixed by this test, so whatever the bullet logged is left out of
    // the comparison.
    std::erase_if(heard, [](const std::string& entry) { return entry.starts_with("bullet:"); });
    EXPECT_EQ(heard, (NoticeLog{"enemy:TriggerEnter bullet", "enemy:TriggerExit bullet"}));
    EXPECT_FALSE(bullet->activeSelf());
    // The exit was already told in the step before and must not come again.
    EXPECT_EQ(Step(), NoticeLog{});
    world.DestroyImmediate(bullet);
    world.DestroyImmediate(&enemy);
  }
}

TEST_F(ContactsTest, CreationOrderHoldsForManyPairsWhateverOrderTheyWereEnabledIn) {
  // Two groups of overlapping colliders with thousands of colliders made between them, so the
  // creation orders differ in high and low digits; enabled last-made first.
  std::vector<GameObject*> group;
  auto makeGroup = [&](int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& go = Placed("m" + std::to_string(group.size()), {0, 0});
      // Switched off while it is built, so that the loop further down decides the order of
      // enabling.
      go.SetActive(false);
      AddCircle(go, 0.5f, true);
      go.AddComponent<ContactLog>(log);
      group.push_back(&go);
    }
  };
  makeGroup(6);
  GameObject& filler = GameObject::Create("filler");
  filler.SetActive(false);
  // The filler is inactive and makes no contacts, but its colliders still use up creation numbers:
  // if the first group starts at s, the filler takes s + 6 to s + 2105 and the second group starts
  // at s + 2106.
  for (int i = 0; i < 2100; ++i) filler.AddComponent<CircleCollider2D>();
  makeGroup(6);
  for (auto it = group.rbegin(); it != group.rend(); ++it) (*it)->SetActive(true);

  NoticeLog expected;
  // Twelve circles at one point make 12 * 11 / 2 = 66 pairs and so 132 entries. Pairs are sorted
  // by their older collider, then by the younger one, and within a pair the older side hears
  // first.
  for (std::size_t i = 0; i < group.size(); ++i)
    for (std::size_t j = i + 1; j < group.size(); ++j) {
      expected.push_back(group[i]->name() + ":TriggerEnter " + group[j]->name());
      expected.push_back(group[j]->name() + ":TriggerEnter " + group[i]->name());
    }
  EXPECT_EQ(Step(), expected);
}

// The hull's collider belongs to the ship's body, while the wall has no body. The notice goes to
// the hull and also to the ship, and both must see the same two colliders: the wall as the other
// one and the hull as their own.
TEST_F(ContactsTest, CollisionNamesBothSidesAndReachesTheBodysObjectWithContactPoints) {
  GameObject& ship = Placed("ship", {0, 0});
  ship.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& hull = GameObject::Create("hull", &ship.transform());
  AddBox(hull, {2, 2});
  GameObject& wall = Placed("wall", {1.5f, 0});
  AddBox(wall, {2, 2});

  struct Seen : Component {
    std::vector<std::string> names;
    std::vector<ContactPoint2D> points;
    void OnCollisionEnter2D(Collision2D& c) override {
      // In order: the other object, the other collider, the own collider, the own body's object,
      // and whether the other side has a body.
      names = {c.gameObject().name(), c.collider().name(), c.otherCollider().name(),
               c.otherRigidbody() ? c.otherRigidbody()->name() : "none", c.rigidbody() ? "body" : "none"};
      // Copied, because the checks run after the notice has returned.
      points = c.contacts();
    }
  };
  Seen& atShip = ship.AddComponent<Seen>();
  Seen& atHull = hull.AddComponent<Seen>();
  Seen& atWall = wall.AddComponent<Seen>();
  physics.Step(0.02f);

  EXPECT_EQ(atShip.names, (std::vector<std::string>{"wall", "wall", "hull", "ship", "none"}));
  EXPECT_EQ(atHull.names, atShip.names);
  EXPECT_EQ(atWall.names, (std::vector<std::string>{"hull", "hull", "wall", "none", "body"}));
  // The boxes overlap on x 0.5..1; the normal points from the other collider towards the receiver.
  ASSERT_FALSE(atShip.points.empty());
  // Checked before the loop, which uses one index for both lists.
  ASSERT_EQ(atShip.points.size(), atWall.points.size());
  for (std::size_t i = 0; i < atShip.points.size(); ++i) {
    const ContactPoint2D& p = atShip.points[i];
    EXPECT_GE(p.point.x, 0.5f - 1e-4f);
    EXPECT_LE(p.point.x, 1.f + 1e-4f);
    EXPECT_LE(std::fabs(p.point.y), 1.f + 1e-4f);
    // The wall lies to the right of the hull, so from wall to hull the normal is (-1, 0); the wall
    // is told the same contact with the normal reversed.
    EXPECT_NEAR(p.normal.x, -1, 1e-5);
    EXPECT_NEAR(p.normal.y, 0, 1e-5);
    // The hull ends at x = 1 and the wall begins at 0.5, an overlap of 0.5, given as a negative
    // separation.
    EXPECT_NEAR(p.separation, -0.5f, 1e-4);
    EXPECT_NEAR(atWall.points[i].normal.x, 1, 1e-5);
  }
}

// A hull's notice that enables many colliders (a hit that makes pooled copies) grows the
// receiver list while the notice is told: the hull's body object still hears it.
TEST_F(ContactsTest, ABodysObjectHearsTheNoticeEvenWhenTheColliderSideEnablesMoreColliders) {
  GameObject& ship = Placed("ship", {0, 0});
  ship.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  GameObject& hull = GameObject::Create("hull", &ship.transform());
  AddCircle(hull, 0.5f, true);
  GameObject& shot = Placed("shot", {0.2f, 0});
  AddCircle(shot, 0.2f, true);

  struct Spawner : Component {
    void OnTriggerEnter2D(Collider2D&) override {
      // The copies stand at x = 40 to 103, one unit apart with radius 0.1, so they touch neither
      // each other nor the ship and add no notices of their own.
      for (int i = 0; i < 64; ++i) AddCircle(Placed("copy", {40.f + static_cast<float>(i), 0}), 0.1f, true);
    }
  };
  hull.AddComponent<Spawner>();
  ship.AddComponent<ContactLog>(log);
  // Only the ship has a log, so this single entry shows that it was reached after all.
  EXPECT_EQ(Step(), (NoticeLog{"ship:TriggerEnter shot"}));
}

// A collider placed once is placed again after any change between two steps, and stays so in
// the steps after it: a bar (4 x 0.2, trigger) and a probe circle that hears the notices, made
// after a bystander far away. A parented bar starts under a holder at the origin, as a pooled
// object sits under its pool.
TEST_F(ContactsTest, EveryChangeOfAPlacedColliderReachesTheNextStepsContacts) {
  // References stay valid for the whole row, as a change moves or alters these objects but
  // destroys none; `holder` is null unless the row is parented.
  struct Scene {
    GameObject& bystander;
    GameObject& bar;
    BoxCollider2D& box;
    GameObject& probe;
    GameObject* holder;
  };
  struct Case {
    const char* what;
    Vector2 probeAt;                     // (0, 1.5) misses the bar, (1.5, 0) touches it
    std::function<void(Scene&)> change;  // between the first and the second step
    NoticeLog second, third;
    bool parented = false;
  };
  const NoticeLog enter{"probe:TriggerEnter bar"}, stay{"probe:TriggerStay bar"};
  // The bar reaches 2 to each side and 0.1 up and down, so a row that starts at (0, 1.5) must
  // bring bar and probe together. A pair that changes family while touching gets the old family's
  // Exit and the new one's Enter in the same step.
  const Case cases[] = {
      {"probe moved",
       {0, 1.5f},
       [](Scene& s) {
         s.probe.transform().SetPosition({1.5f, 0});
       },
       enter,
       stay},
      {"bar turned",
       {0, 1.5f},
       [](Scene& s) {
         // A quarter turn makes the bar reach from -2 to 2 in y, which covers the probe at 1.5.
         s.bar.transform().SetEulerAngles({0, 0, 90});
       },
       enter,
       stay},
      {"bar stretched",
       {0, 1.5f},
       [](Scene& s) {
         // The height becomes 0.2 * 20 = 4, so the bar reaches up to y = 2.
         s.bar.transform().SetLocalScale({1, 20, 1});
       },
       enter,
       stay},
      {"bar put under a moved parent",
       {0, 1.5f},
       [](Scene& s) {
         // The bar keeps its local position of (0, 0) and so lands at the holder's place, on the
         // probe.
         s.bar.transform().SetParent(&Placed("holder", {0, 1.5f}).transform(), false);
       },
       enter,
       stay},
      {"bar resized",
       {0, 1.5f},
       [](Scene& s) {
         s.box.SetSize({4, 4});
       },
       enter,
       stay},
      {"bar no longer a trigger",
       {1.5f, 0},
       [](Scene& s) { s.box.SetIsTrigger(false); },
       {"probe:TriggerExit bar", "probe:CollisionEnter bar"},
       {"probe:CollisionStay bar"}},
      {"bar no longer a trigger as an older collider leaves",
       {1.5f, 0},
       [](Scene& s) {
         // The bystander is older than the bar, so its slot closes below the bar's while the bar's
         // own change is still waiting for the next step. Neither may hide the other.
         s.box.SetIsTrigger(false);
         s.bystander.SetActive(false);
       },
       {"probe:TriggerExit bar", "probe:CollisionEnter bar"},
       {"probe:CollisionStay bar"}},
      {"bar moved to a layer the probe's ignores",
       {1.5f, 0},
       [](Scene& s) { s.bar.SetLayer(9); },
       {"probe:TriggerExit bar"},
       {}},
      {"parented bar moved",
       {0, 1.5f},
       [](Scene& s) {
         s.bar.transform().SetLocalPosition({0, 1.5f});
       },
       enter,
       stay,
       true},
      {"parent moved",
       {0, 1.5f},
       [](Scene& s) {
         s.holder->transform().SetPosition({0, 1.5f});
       },
       enter,
       stay,
       true},
      {"parent turned",
       {0, 1.5f},
       [](Scene& s) {
         s.holder->transform().SetEulerAngles({0, 0, 90});
       },
       enter,
       stay,
       true},
      {"parent stretched",
       {0, 1.5f},
       [](Scene& s) {
         s.holder->transform().SetLocalScale({1, 20, 1});
       },
       enter,
       stay,
       true},
  };
  // Set once for all rows; it matters only to the row that puts the bar on layer 9.
  physics.collisionMatrix().IgnoreLayerCollision(0, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& bystander = Placed("bystander", {5, 5});
    AddCircle(bystander, 0.2f);
    GameObject* holder = c.parented ? &Placed("holder", {0, 0}) : nullptr;
    GameObject& bar = Placed("bar", {0, 0});
    if (holder) bar.transform().SetParent(&holder->transform(), false);
    Scene scene{bystander, bar, AddBox(bar, {4, 0.2f}, true), Placed("probe", c.probeAt), holder};
    AddCircle(scene.probe, 0.2f);
    scene.probe.AddComponent<ContactLog>(log);
    Step();
    Step();  // the second time it is placed from what it kept
    c.change(scene);
    EXPECT_EQ(Step(), c.second);
    EXPECT_EQ(Step(), c.third);
    // Checked a second time, so a result that holds for one step only would be noticed.
    EXPECT_EQ(Step(), c.third);
    // The root is the bar itself or the holder it sits under, including one made by the row's
    // change, so no holder is left for the next row.
    for (GameObject* made : {&bystander, &bar.transform().root().gameObject(), &scene.probe})
      world.DestroyImmediate(made);
  }
}

// A body switched on above a collider in contact: its object hears the contact from then on.
TEST_F(ContactsTest, BodySwitchedOnMidContactMakesItsObjectHearTheNextNotices) {
  GameObject& ship = Placed("ship", {0, 0});
  auto& body = ship.AddComponent<Rigidbody2D>();
  // With its only body disabled, the hull attaches to nothing, and at first the ship hears nothing
  // of the hull's contact.
  body.SetEnabled(false);
  ship.AddComponent<ContactLog>(log);
  GameObject& hull = GameObject::Create("hull", &ship.transform());
  AddBox(hull, {1, 1}, true);
  GameObject& probe = Placed("probe", {0.5f, 0});
  AddCircle(probe, 0.2f);
  probe.AddComponent<ContactLog>(log);
  EXPECT_EQ(Step(), (NoticeLog{"probe:TriggerEnter hull"}));
  Step();
  // The hull has to find this body although neither collider moved. The contact itself goes on, so
  // the ship starts with Stay and never gets an Enter.
  body.SetEnabled(true);
  for (int step = 0; step < 2; ++step)
    EXPECT_EQ(Step(), (NoticeLog{"ship:TriggerStay probe", "probe:TriggerStay hull"})) << "step " << step;
}

TEST_F(ContactsTest, CollisionMatrixDecidesWhichLayersTouch) {
  struct Case {
    int layerA, layerB;
    std::vector<std::pair<int, int>> ignored;
    bool touch;
  };
  // The last row ignores each layer against itself only, which must leave 8 with 9 alone.
  const Case cases[] = {
      {0, 0, {}, true},        {8, 9, {{8, 9}}, false},        {9, 8, {{8, 9}}, false},  // the matrix is symmetric
      {8, 8, {{8, 8}}, false}, {8, 9, {{8, 8}, {9, 9}}, true},
  };
  for (const Case& c : cases) {
    // A world for each row keeps one row's ignored pairs out of the next.
    World fresh;
    PhysicsWorld2D& p = PhysicsWorld2D::Of(fresh);
    for (auto [x, y] : c.ignored) p.collisionMatrix().IgnoreLayerCollision(x, y);
    NoticeLog heard;
    GameObject& a = Placed("a", {0, 0}, 0, c.layerA);
    AddCircle(a, 0.5f, true);
    a.AddComponent<ContactLog>(heard);
    AddCircle(Placed("b", {0.5f, 0}, 0, c.layerB), 0.5f, true);
    p.Step(0.02f);
    // Any entry counts as a touch; which notice it is does not matter here.
    EXPECT_EQ(!heard.empty(), c.touch) << c.layerA << " with " << c.layerB;
  }
}

// Two colliders resting on each other, on layers where nothing else comes, leaves or moves,
// keep their contact step after step while another layer moves; whatever changes either of
// them, or whether their layers meet, is heard at the next step.
TEST_F(ContactsTest, RestingPairStaysUntilSomethingAboutItChanges) {
  // Holds what the changes need to reach: b with its circle, and the passers that keep the rest of
  // the world busy.
  struct Scene {
    GameObject& b;
    CircleCollider2D& circleB;
    std::vector<GameObject*> passers;  // on a layer of their own, moving every step
  };
  struct Case {
    const char* name;
    std::function<void(Scene&, PhysicsWorld2D&)> change;
    NoticeLog heard;
  };
  // At 0.8 apart, two circles of radius 0.5 overlap by 0.2. Shrinking b to 0.1 makes the radii add
  // up to 0.6, which is less than 0.8, so they part. At x = 3.2, b is clear of a and only 0.2 from
  // the centre of c.
  const Case cases[] = {
      {"nothing", [](Scene&, PhysicsWorld2D&) {}, {"b:TriggerStay a"}},
      {"b moves over to c", [](Scene& s, PhysicsWorld2D&) { s.b.transform().SetPosition({3.2f, 0}); },
       {"b:TriggerExit a", "b:TriggerEnter c"}},
      {"b shrinks", [](Scene& s, PhysicsWorld2D&) { s.circleB.SetRadius(0.1f); }, {"b:TriggerExit a"}},
      {"b goes to a layer that a's does not meet", [](Scene& s, PhysicsWorld2D&) { s.b.SetLayer(10); },
       {"b:TriggerExit a"}},
      {"the layers stop meeting",
       [](Scene&, PhysicsWorld2D& p) { p.collisionMatrix().IgnoreLayerCollision(8, 9); }, {"b:TriggerExit a"}},
      {"most other colliders leave, so the slots close up",
       [](Scene& s, PhysicsWorld2D&) {
         // Eight of the eleven colliders go at once, and the resting pair must come through with a
         // plain Stay.
         for (GameObject* passer : s.passers) passer->SetActive(false);
       },
       {"b:TriggerStay a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World fresh;
    PhysicsWorld2D& p = PhysicsWorld2D::Of(fresh);
    // Ignored from the start, so moving b from layer 9 to 10 is by itself enough to part it from
    // a.
    p.collisionMatrix().IgnoreLayerCollision(8, 10);
    NoticeLog heard;
    AddCircle(Placed("a", {0, 0}, 0, 8), 0.5f, true);
    GameObject& b = Placed("b", {0.8f, 0}, 0, 9);
    Scene scene{b, AddCircle(b, 0.5f), {}};
    b.AddComponent<ContactLog>(heard);
    AddCircle(Placed("c", {3, 0}, 0, 8), 0.5f, true);
    for (int i = 0; i < 8; ++i) {
      // A column at x = -6 with gaps of 1 between centres; at 0.1 a step over three steps it gets
      // to -5.7, far from the pair.
      scene.passers.push_back(&Placed("passer", {-6, static_cast<float>(i)}, 0, 11));
      AddCircle(*scene.passers.back(), 0.2f);
    }
    auto step = [&] {
      heard.clear();
      for (GameObject* passer : scene.passers) passer->transform().Translate({0.1f, 0, 0});
      p.Step(0.02f);
      return heard;
    };
    // These two stop the test on failure, since a change proves nothing about a resting pair that
    // never came to rest.
    ASSERT_EQ(step(), NoticeLog{"b:TriggerEnter a"});
    ASSERT_EQ(step(), NoticeLog{"b:TriggerStay a"});
    c.change(scene, p);
    EXPECT_EQ(step(), c.heard);
  }
}

// Five steps of 0.02 at a speed of 5 give 5 * 0.1 = 0.5. The static body is given the same
// velocity and must stay where it is.
TEST_F(ContactsTest, BodiesMoveByVelocityUnlessStatic) {
  struct Case {
    RigidbodyType2D type;
    float expectedX;
  };
  for (Case c : {Case{RigidbodyType2D::Dynamic, 0.5f}, Case{RigidbodyType2D::Kinematic, 0.5f},
                 Case{RigidbodyType2D::Static, 0.f}}) {
    GameObject& go = Placed("mover", {0, 0});
    auto& body = go.AddComponent<Rigidbody2D>();
    body.SetBodyType(c.type);
    body.SetVelocity({5, 0});
    for (int i = 0; i < 5; ++i) physics.Step(0.02f);
    // Only x is compared, so movement along y would not show here.
    EXPECT_NEAR(go.transform().position().x, c.expectedX, 1e-5);
    world.DestroyImmediate(&go);
  }
}

}  // namespace
}  // namespace engine
