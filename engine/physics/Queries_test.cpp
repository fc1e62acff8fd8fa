/*
 * Checks the point, circle, box, line and ray queries of the physics world against shapes whose
 * distances can be worked out by hand. The fixture builds one field of colliders for the query
 * tests, and its creation order is part of the expected results because it settles ties. Later
 * tests move, reparent, rescale or destroy objects between queries, so that a placement kept from
 * an earlier query would show. The placement tests build a world of their own and probe one point
 * inside and one outside a transformed shape.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::AddCircle;
using testing::Placed;
using Names = std::vector<std::string>;

constexpr LayerMask kAll = kAllLayers;
// Clears bit 3 and leaves the other layers on, which hides just "masked" in this field.
constexpr LayerMask kNotLayer3 = ~(1u << 3);

// A small field with known answers. Creation order: near, twin, far, masked, beam, ell, pill,
// rail, remote.
struct QueriesTest : ::testing::Test {
  World world;
  // Has to stay below world: members are initialised in order of declaration, and this one is
  // obtained from it.
  PhysicsWorld2D& physics = PhysicsWorld2D::Of(world);

  // New colliders belong at the end and away from the probed places, since the tests compare
  // complete lists of names in order.
  void SetUp() override {
    AddCircle(Placed("near", {2, 0}), 0.5f);
    AddCircle(Placed("twin", {2, 0}), 0.5f, true);  // same place: ties go by creation order
    AddBox(Placed("far", {6, 0}), {1, 1});
    AddCircle(Placed("masked", {4, 0}, 0, 3), 0.5f);
    // The last argument is the layer: the beam is on layer 1, which keeps it out of the layer 0
    // query in the box test.
    AddBox(Placed("beam", {0, 4}, 45, 1), {4, 0.2f});  // a thin bar along y = x + 4
    Placed("ell", {-6, -4})
        .AddComponent<PolygonCollider2D>()
        .SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});           // the notch is x 1..2, y 1..2
    Placed("pill", {6, -4}).AddComponent<CapsuleCollider2D>().SetSize({1, 3});  // ends round about (6, -5) and (6, -3)
    Placed("rail", {0, 0}).AddComponent<EdgeCollider2D>().SetPoints({{-2, -8}, {2, -8}});
    AddCircle(Placed("remote", {100, 100}), 1);  // far outside the broad-phase grid
  }

  // Keeps order and repeats, so a comparison of names also checks the sorting and that no collider
  // is reported twice.
  static Names NamesOf(const std::vector<Collider2D*>& found) {
    Names out;
    for (Collider2D* c : found) out.push_back(c->name());
    return out;
  }
  static Names NamesOf(const std::vector<RaycastHit2D>& hits) {
    Names out;
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->name());
    return out;
  }
};

TEST_F(QueriesTest, PointOverlapFindsEveryShapeKindAndRespectsTheMask) {
  struct Case {
    Vector2 point;
    LayerMask mask;
    Names expected;
  };
  // In the turned bar (1, 5) lies on its axis, 1.41 from the centre and so within the half length
  // of 2. For the pill, (6.45, -2.6) is 0.6 from the centre of the upper end at (6, -3), more than
  // its radius of 0.5, while (6, -2.8) is only 0.2 away.
  const Case cases[] = {
      {{2, 0}, kAll, {"near", "twin"}},
      {{2.45f, 0}, kAll, {"near", "twin"}},
      {{6.4f, 0.4f}, kAll, {"far"}},
      {{4, 0}, kAll, {"masked"}},
      {{4, 0}, kNotLayer3, {}},
      {{1, 5}, kAll, {"beam"}},
      {{1, 4}, kAll, {}},  // inside the bar's unturned outline, outside the turned one
      {{-5.5f, -2.5f}, kAll, {"ell"}},
      {{-4.5f, -2.5f}, kAll, {}},  // in the notch of the L
      {{6, -2.8f}, kAll, {"pill"}},
      {{6.45f, -2.6f}, kAll, {}},  // inside the capsule's box, outside its round end
      {{100, 100.5f}, kAll, {"remote"}},
      {{0, -8}, kAll, {}},  // an edge has no inside
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesOf(physics.OverlapPointAll(c.point, c.mask)), c.expected) << c.point.x << "," << c.point.y;
    // The single query must agree with the first entry of the full list and give null when that
    // list is empty.
    Collider2D* first = physics.OverlapPoint(c.point, c.mask);
    EXPECT_EQ(first ? first->name() : "", c.expected.empty() ? "" : c.expected.front());
  }
}

TEST_F(QueriesTest, CircleOverlapIsNearestFirstAndFillsABufferUpToItsSize) {
  struct Case {
    Vector2 center;
    float radius;
    LayerMask mask;
    Names expected;
  };
  // Distances are measured to the outline, not to the centre. From (3, 0) the circles at x = 2 and
  // x = 4 are 1 - 0.5 = 0.5 away and the box, which begins at 5.5, is 2.5 away. From (-3.5, -3.5)
  // the side of the L at x = -4 is 0.5 away, so a radius of 0.45 misses it and 0.55 reaches it.
  const Case cases[] = {
      {{4.6f, 0}, 1.5f, kAll, {"masked", "far"}},  // 0.1 and 0.9 away
      {{4.6f, 0}, 1.5f, kNotLayer3, {"far"}},
      {{3, 0}, 3, kAll, {"near", "twin", "masked", "far"}},  // three at 0.5: creation order
      {{-4.5f, -2.5f}, 0.45f, kAll, {}},                     // in the notch, 0.5 from both of its sides
      {{-4.5f, -2.5f}, 0.55f, kAll, {"ell"}},
      {{-3.5f, -3.5f}, 0.45f, kAll, {}},
      {{-3.5f, -3.5f}, 0.55f, kAll, {"ell"}},
      {{0, -8.3f}, 0.35f, kAll, {"rail"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NamesOf(physics.OverlapCircleAll(c.center, c.radius, c.mask)), c.expected)
        << c.center.x << "," << c.center.y << " r " << c.radius;

  std::array<Collider2D*, 10> buffer{};
  // Four colliders match. A buffer of 0 takes none, one of 2 takes the two nearest, and one of 10
  // has room to spare.
  for (std::size_t size : {0u, 2u, 10u}) {
    int count = physics.OverlapCircle({3, 0}, 3, std::span(buffer.data(), size), kAll);
    // The count is the number written, not the number found: with room for 2 it is 2, though 4
    // match.
    EXPECT_EQ(count, static_cast<int>(std::min<std::size_t>(size, 4)));
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(buffer[static_cast<std::size_t>(i)]->name(),
                (Names{"near", "twin", "masked", "far"})[static_cast<std::size_t>(i)]);
  }
}

// The bar's axis is 2 * 0.707 = 1.41 from the query's centre and its near side 1.31. Turned 45
// degrees, the long half side of 1.5 points straight at it and gets there; turned -45 degrees it
// runs parallel and only the short half side of 0.2 faces the bar. The last query spans x -5.4 to
// 5.4, so "far" and "pill", which begin at 5.5, stay out; the distances 1.5, 1.5, 5 and 8 give the
// order.
TEST_F(QueriesTest, BoxOverlapTurnsTheQueryBox) {
  struct Case {
    float angle;
    Names expected;
  };
  // A 0.4 x 3 box at (1.5, 3.5): turned 45 degrees its long side reaches across the bar.
  for (const Case& c : {Case{45, {"beam"}}, Case{225, {"beam"}}, Case{0, {}}, Case{-45, {}}}) {
    // 225 is 45 plus a half turn, which leaves a box unchanged, so both angles expect the same
    // answer.
    EXPECT_EQ(NamesOf(physics.OverlapBoxAll({1.5f, 3.5f}, {0.4f, 3}, c.angle, kAll)), c.expected) << c.angle;
    Collider2D* first = physics.OverlapBox({1.5f, 3.5f}, {0.4f, 3}, c.angle, kAll);
    EXPECT_EQ(first ? first->name() : "", c.expected.empty() ? "" : c.expected.front());
  }
  // The whole play field on layer 0, nearest to its centre first.
  EXPECT_EQ(NamesOf(physics.OverlapBoxAll({0, 0}, {10.8f, 24}, 0, 1u << 0)), (Names{"near", "twin", "ell", "rail"}));
}

TEST_F(QueriesTest, LinecastHitsInOrderOfDistanceWithPointsAndNormals) {
  struct Hit {
    const char* name;
    float distance;
    Vector2 point, normal;
  };
  struct Case {
    const char* what;
    Vector2 start, end;
    LayerMask mask;
    std::vector<Hit> expected;
  };
  // Either component of a unit vector at 45 degrees. The bar's lower side is 0.1 from its axis
  // along (s, -s), so on the line y = 4 it is met at x = 0.1 / s = 0.141, which is 1.859 from the
  // start at x = 2.
  const float s = std::sqrt(0.5f);
  // A start inside a collider counts as a hit at distance 0, at the start itself, with the normal
  // against the cast. The short line ends at x = 1.4, just before the first circle begins at 1.5.
  const Case cases[] = {
      {"along the x axis",
       {0, 0},
       {8, 0},
       kAll,
       {{"near", 1.5f, {1.5f, 0}, {-1, 0}},
        {"twin", 1.5f, {1.5f, 0}, {-1, 0}},
        {"masked", 3.5f, {3.5f, 0}, {-1, 0}},
        {"far", 5.5f, {5.5f, 0}, {-1, 0}}}},
      {"masked out",
       {0, 0},
       {8, 0},
       kNotLayer3,
       {{"near", 1.5f, {1.5f, 0}, {-1, 0}}, {"twin", 1.5f, {1.5f, 0}, {-1, 0}}, {"far", 5.5f, {5.5f, 0}, {-1, 0}}}},
      {"starting inside",
       {2, 0},
       {8, 0},
       kNotLayer3,
       {{"near", 0, {2, 0}, {-1, 0}}, {"twin", 0, {2, 0}, {-1, 0}}, {"far", 3.5f, {5.5f, 0}, {-1, 0}}}},
      {"through an edge", {0, -7}, {0, -9}, kAll, {{"rail", 1, {0, -8}, {0, 1}}}},
      {"across the turned bar", {2, 4}, {-2, 4}, kAll, {{"beam", 2 - 0.1f / s, {0.1f / s, 4}, {s, -s}}}},
      {"stopping short", {0, 0}, {1.4f, 0}, kAll, {}},
      {"outside the grid", {90, 100}, {110, 100}, kAll, {{"remote", 9, {99, 100}, {-1, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RaycastHit2D> hits = physics.LinecastAll(c.start, c.end, c.mask);
    // Stops this test on a mismatch, because the loop below indexes expected by the position in
    // hits.
    ASSERT_EQ(hits.size(), c.expected.size());
    for (std::size_t i = 0; i < hits.size(); ++i) {
      const Hit& e = c.expected[i];
      EXPECT_EQ(hits[i].collider->name(), e.name);
      EXPECT_EQ(hits[i].gameObject()->name(), e.name);
      EXPECT_NEAR(hits[i].distance, e.distance, 1e-4);
      EXPECT_NEAR(hits[i].point.x, e.point.x, 1e-4);
      EXPECT_NEAR(hits[i].point.y, e.point.y, 1e-4);
      EXPECT_NEAR(hits[i].normal.x, e.normal.x, 1e-4);
      EXPECT_NEAR(hits[i].normal.y, e.normal.y, 1e-4);
    }
    // The single cast must return the nearest hit, or one that converts to false when the list is
    // empty.
    RaycastHit2D first = physics.Linecast(c.start, c.end, c.mask);
    EXPECT_EQ(static_cast<bool>(first), !c.expected.empty());
    if (first) {
      EXPECT_EQ(first.collider->name(), c.expected.front().name);
    }
  }
}

TEST_F(QueriesTest, RaycastGoesAsFarAsAskedAndAZeroDirectionLooksAtTheOrigin) {
  // The ray ends at x = 3, before "masked" begins at 3.5.
  EXPECT_EQ(NamesOf(physics.RaycastAll({0, 0}, {1, 0}, 3, kAll)), (Names{"near", "twin"}));
  // The reach is 4 units whatever the length of the direction. Were it multiplied by that length
  // of 2, the ray would get to x = 8 and also hit "far" at 5.5.
  EXPECT_EQ(NamesOf(physics.RaycastAll({0, 0}, {2, 0}, 4, kAll)), (Names{"near", "twin", "masked"}));
  EXPECT_NEAR(physics.Raycast({0, 0}, {2, 0}).distance, 1.5f, 1e-5);  // the direction's length does not count
  // The diagonal runs parallel to the bar and passes the circles at x = 2 at a distance of 1.41,
  // so "remote" is the first thing it meets.
  RaycastHit2D toRemote = physics.Raycast({0, 0}, {1, 1});
  ASSERT_TRUE(toRemote);
  EXPECT_EQ(toRemote.collider->name(), "remote");
  // The centre is 141.42 away and the radius is 1, which leaves 140.42; the tolerance is wider
  // because floats are coarser at this size.
  EXPECT_NEAR(toRemote.distance, 100 * std::sqrt(2.f) - 1, 1e-2);
  // With a zero direction the cast acts as a point test: (2.2, 0) is 0.2 from the centre of both
  // circles.
  std::vector<RaycastHit2D> here = physics.RaycastAll({2.2f, 0}, {0, 0});
  EXPECT_EQ(NamesOf(here), (Names{"near", "twin"}));
  EXPECT_EQ(here.front().distance, 0);
  EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}));
}

// A query follows each change, so the next one cannot pass by placing the collider for the first
// time.
TEST_F(QueriesTest, QueriesSeeMovedAndReshapedColliders) {
  GameObject& mover = Placed("mover", {-3, 3});
  BoxCollider2D& box = AddBox(mover, {1, 1});
  EXPECT_EQ(NamesOf(physics.OverlapPointAll({-3, 3})), (Names{"mover"}));
  mover.transform().SetPosition({-3, 6});
  EXPECT_EQ(NamesOf(physics.OverlapPointAll({-3, 3})), Names{});
  // At y = 6 a height of 7 spans 2.5 to 9.5 and covers the probed point again without another
  // move.
  box.SetSize({1, 7});
  EXPECT_EQ(NamesOf(physics.OverlapPointAll({-3, 3})), (Names{"mover"}));
  box.SetEnabled(false);
  EXPECT_EQ(NamesOf(physics.OverlapPointAll({-3, 3})), Names{});
}

// A collider is placed again when a transform above it moves, when it goes under another
// parent, and its layer is read again when its object's layer changes; a moved object destroyed
// before anything placed it leaves nothing behind.
TEST_F(QueriesTest, QueriesFollowMovesAboveTheColliderAndItsObjectsLayer) {
  GameObject& grand = Placed("grand", {0, -12});
  GameObject& parent = GameObject::Create("parent", &grand.transform());
  GameObject& child = GameObject::Create("child", &parent.transform());
  AddBox(child, {1, 1});
  // Parent has no offset of its own, so child is at (0, -12) + (2, 0) = (2, -12).
  child.transform().SetLocalPosition({2, 0, 0});
  auto at = [&](Vector2 point, LayerMask mask = kDefaultRaycastLayers) {
    return NamesOf(physics.OverlapPointAll(point, mask));
  };
  EXPECT_EQ(at({2, -12}), Names{"child"});
  grand.transform().SetPosition({4, -12});
  EXPECT_EQ(at({6, -12}), Names{"child"});
  // The quarter turn carries the local (2, 0) to (0, 2), so child goes from (6, -12) to (4, -10).
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(at({6, -12}), Names{});
  EXPECT_EQ(at({4, -10}), Names{"child"});
  GameObject& other = Placed("other", {-5, -13});
  // With false the local position is kept: (-5, -13) + (2, 0) = (-3, -13).
  child.transform().SetParent(&other.transform(), false);
  EXPECT_EQ(at({-3, -13}), Names{"child"});
  grand.transform().SetPosition({-3, -12});  // no longer above the collider
  EXPECT_EQ(at({-3, -13}), Names{"child"});
  // The scale also doubles the local offset: -5 + 2 * 2 = -1.
  other.transform().SetLocalScale({2, 2, 1});
  EXPECT_EQ(at({-1, -13}), Names{"child"});
  // No transform changes here; the two masks below show that the new layer alone is noticed.
  child.SetLayer(5);
  EXPECT_EQ(at({-1, -13}, ~(1u << 5)), Names{});
  EXPECT_EQ(at({-1, -13}, 1u << 5), Names{"child"});
  // This would put child at (4, -14). No query runs before the destruction, so both the old and
  // the new place must be empty.
  other.transform().SetPosition({0, -14});
  world.DestroyImmediate(&other);
  EXPECT_EQ(at({-1, -13}), Names{});
  EXPECT_EQ(at({4, -14}), Names{});
}

// Every collider on a moved transform and under it follows it, and so does the next one the
// moves come to, whatever the order of their records.
TEST_F(QueriesTest, EveryColliderOnAndUnderAMovedTransformFollowsIt) {
  GameObject& leader = Placed("leader", {-9, 3});
  AddCircle(leader, 0.5f);
  GameObject& mover = Placed("mover", {-3, 3});
  AddCircle(mover, 0.5f);
  // A second collider on the same object, 2 above the circle; the probe at (-4, 12) can only be
  // answered by it.
  AddBox(mover, {1, 1}).SetOffset({0, 2});
  GameObject& rider = GameObject::Create("rider", &mover.transform());
  rider.transform().SetLocalPosition({2, 0, 0});
  AddCircle(rider, 0.5f);
  GameObject& follower = Placed("follower", {-6, 3});
  AddCircle(follower, 0.5f);
  // Brings the colliders to their starting places, so that the three moves below are outstanding
  // together when the first query runs.
  physics.SyncTransforms();
  leader.transform().SetPosition({-7, 10});
  // Rider is not moved itself; it must arrive at (-4, 10) + (2, 0) = (-2, 10) through its parent.
  mover.transform().SetPosition({-4, 10});
  follower.transform().SetPosition({2, 10});
  auto at = [&](Vector2 point) { return NamesOf(physics.OverlapPointAll(point)); };
  EXPECT_EQ(at({-7, 10}), Names{"leader"});
  EXPECT_EQ(at({-4, 10}), Names{"mover"});
  EXPECT_EQ(at({-4, 12}), Names{"mover"});
  EXPECT_EQ(at({-2, 10}), Names{"rider"});
  EXPECT_EQ(at({2, 10}), Names{"follower"});
  EXPECT_EQ(at({-3, 3}), Names{});
}

// The collider's shape follows position, rotation, scale and mirroring of its transform.
TEST(ColliderPlacement, ShapeFollowsTheWholeTransform) {
  struct Case {
    const char* what;
    Vector3 euler, scale;
    std::function<void(GameObject&)> shape;
    Vector2 inside, outside;
  };
  // The inside and outside points are chosen so that ignoring the transform fails. In the scaled
  // circle the larger of the two scales counts: 0.5 * 2 gives a radius of 1 in all directions, so
  // 0.95 up is inside although y is not scaled.
  const Case cases[] = {
      {"turned a quarter",
       {0, 0, 90},
       {1, 1, 1},
       [](GameObject& g) {
         // Turned, the 2 x 1 box reaches 1 along y and only 0.5 along x.
         AddBox(g, {2, 1});
       },
       {0, 0.9f},
       {0.9f, 0}},
      {"stretched",
       {0, 0, 0},
       {3, 1, 1},
       [](GameObject& g) {
         // Scaled, the box reaches 1.5 along x and still 0.5 along y.
         AddBox(g, {1, 1});
       },
       {1.4f, 0},
       {0, 0.6f}},
      {"offset turned",
       {0, 0, 90},
       {1, 1, 1},
       [](GameObject& g) {
         // The offset turns with the object: (1, 0) becomes (0, 1), and the box covers y 0.5 to
         // 1.5.
         AddBox(g, {1, 1}).SetOffset({1, 0});
       },
       {0, 1.4f},
       {1, 0}},
      {"mirrored",
       {0, 180, 0},
       {1, 1, 1},
       [](GameObject& g) {
         // A half turn about y takes x to -x, so the box ends up around (-1, 0).
         AddBox(g, {1, 1}).SetOffset({1, 0});
       },
       {-1, 0},
       {1, 0}},
      {"mirrored keeps up",
       {0, 180, 0},
       {1, 1, 1},
       [](GameObject& g) {
         // The same half turn leaves y alone, which tells mirroring from a half turn about z.
         AddBox(g, {1, 1}).SetOffset({0, 1});
       },
       {0, 1},
       {0, -1}},
      {"flipped by scale",
       {0, 0, 0},
       {-1, 1, 1},
       [](GameObject& g) {
         AddBox(g, {1, 1}).SetOffset({1, 0});
       },
       {-1, 0},
       {1, 0}},
      {"scaled circle", {0, 0, 0}, {2, 1, 1}, [](GameObject& g) { AddCircle(g, 0.5f); }, {0, 0.95f}, {0, 1.05f}},
      {"capsule turned",
       {0, 0, 90},
       {1, 1, 1},
       [](GameObject& g) {
         auto& c = g.AddComponent<CapsuleCollider2D>();
         c.SetSize({3, 1});
         c.SetDirection(CapsuleDirection2D::Horizontal);
       },
       {0, 1.4f},
       {1.4f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so a shape left from an earlier row cannot answer the probes.
    World world;
    GameObject& go = GameObject::Create("shape");
    go.transform().SetEulerAngles(c.euler);
    go.transform().SetLocalScale(c.scale);
    c.shape(go);
    // Both probes use all layers, so only the geometry decides.
    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world);
    EXPECT_NE(physics.OverlapPoint(c.inside, kAll), nullptr);
    EXPECT_EQ(physics.OverlapPoint(c.outside, kAll), nullptr);
  }
}

// The parent's position reaches the bounds through the child, and a 2 x 2 box turned 45 degrees
// extends by half its diagonal, the square root of 2, on both axes.
TEST(ColliderPlacement, BoundsSurroundTheTurnedShapeInWorldSpace) {
  World world;
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({1, 2, 5});
  GameObject& child = GameObject::Create("child", &parent.transform());
  child.transform().SetLocalEulerAngles({0, 0, 45});
  Bounds b = AddBox(child, {2, 2}).bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-5);
  EXPECT_NEAR(b.center.y, 2, 1e-5);
  // The shape is flat, but the bounds carry the z of the object.
  EXPECT_NEAR(b.center.z, 5, 1e-5);
  EXPECT_NEAR(b.extents.x, std::sqrt(2.f), 1e-5);
  EXPECT_NEAR(b.extents.y, std::sqrt(2.f), 1e-5);
}

}  // namespace
}  // namespace engine
