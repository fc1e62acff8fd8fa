/*
 * Exercises Transform on real objects: re-parenting, sibling order, refused cycles and, above all,
 * the kept world pose. The fixture supplies a turned and scaled parent with a child still outside
 * it. The two pose tests instead run tables of changes, building a new World for each row, and
 * compare the child's world position with a value worked out by hand.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using testing::Near;

struct TransformTest : ::testing::Test {
  // Declared before the objects: its constructor makes it the current world, and the Create calls
  // below name none.
  World world;
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  void SetUp() override {
    // Offset, turn and scale are all set, so leaving out one of them or applying them in the wrong
    // order changes the expected numbers.
    parent.transform().SetPosition({2, 0});
    parent.transform().SetEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetPosition({0, 1});
  }
};

TEST_F(TransformTest, ReparentKeepingTheWorldPose) {
  child.transform().SetParent(&parent.transform());
  EXPECT_TRUE(Near(child.transform().position(), {0, 1}, 1e-4f));
  // The child now stores a local scale of 0.5 in x and y, which the parent's 2 brings back to 1.
  EXPECT_TRUE(Near(child.transform().lossyScale(), {1, 1, 1}, 1e-4f));
  EXPECT_TRUE(Near(child.transform().localPosition(), {0.5f, 1}, 1e-4f));  // (-2, 1) rotated back by 90, halved
}

TEST_F(TransformTest, ReparentKeepingTheLocalPose) {
  child.transform().SetParent(&parent.transform(), false);
  EXPECT_TRUE(Near(child.transform().localPosition(), {0, 1}, 1e-4f));
  EXPECT_TRUE(Near(child.transform().position(), {0, 0}, 1e-4f));  // parent turns local up to world left, scaled by 2
  EXPECT_TRUE(Near(child.transform().up(), {-1, 0}, 1e-4f));
  // On the way out (3, 4) is scaled to (6, 8) and turned to (-8, 6); the way back must undo both.
  EXPECT_TRUE(Near(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, 4})), {3, 4}, 1e-4f));
}

TEST_F(TransformTest, SiblingOrderCanBeReadAndSet) {
  auto& a = GameObject::Create("a", &parent.transform());
  auto& b = GameObject::Create("b", &parent.transform());
  auto& c = GameObject::Create("c", &parent.transform());
  EXPECT_EQ(c.transform().GetSiblingIndex(), 2);
  // The order goes from a, b, c to c, a, b, and index 99 below then puts a at the end: c, b, a.
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &c.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  a.transform().SetSiblingIndex(99);
  EXPECT_EQ(parent.transform().GetChild(2), &a.transform());
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
}

TEST_F(TransformTest, RefusesCycles) {
  child.transform().SetParent(&parent.transform());
  // The walk up from the child meets the parent itself, so the call returns before changing
  // anything.
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

// The world pose is kept between reads: every change to the transform or to one of its parents
// must show in the next read of the child.
TEST(TransformPoseTest, AKeptPoseFollowsEveryChangeAboveIt) {
  struct Case {
    const char* what;
    void (*change)(Transform& grand, Transform& parent, Transform& child);
    // Where the child must be afterwards; it starts at (2, 1), which is (1, 0) + (0, 1) + (1, 0)
    // down the chain.
    Vector3 childAt;
  };
  const Case cases[] = {
      {"grandparent moved",
       [](Transform& g, Transform&, Transform&) {
         g.SetPosition({3, 0});
       },
       {4, 1}},
      {"parent moved locally",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalPosition({0, 2});
       },
       {2, 2}},
      {"grandparent turned",
       [](Transform& g, Transform&, Transform&) {
         // The child's offset from the grandparent, (1, 1), turns to (-1, 1); adding (1, 0) gives
         // (0, 1).
         g.SetEulerAngles({0, 0, 90});
       },
       {0, 1}},
      {"grandparent rotated",
       [](Transform& g, Transform&, Transform&) {
         g.Rotate({0, 0, 90});
       },
       {0, 1}},
      {"grandparent scaled",
       [](Transform& g, Transform&, Transform&) {
         g.SetLocalScale({2, 2, 1});
       },
       {3, 2}},
      {"child placed in world terms", [](Transform&, Transform&, Transform& c) { c.SetPosition({5, 5}); }, {5, 5}},
      {"grandparent turned, then moved",
       [](Transform& g, Transform&, Transform&) {
         g.SetEulerAngles({0, 0, 90});
         // The turn has already put the kept pose out of date, and setting the position must not
         // make it pass for current. The child ends at (-1, 1) + (3, 0), its starting place, but
         // its stamp must still differ.
         g.SetPosition({3, 0});
       },
       {2, 1}},
      {"child moved to the grandparent",
       [](Transform& g, Transform&, Transform& c) { c.SetParent(&g, false); },
       {2, 0}},
      {"parent moved to the root", [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr, false); }, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    Transform& grand = GameObject::Create("grand").transform();
    Transform& parent = GameObject::Create("parent", &grand).transform();
    Transform& child = GameObject::Create("child", &parent).transform();
    grand.SetPosition({1, 0});
    parent.SetLocalPosition({0, 1});
    child.SetLocalPosition({1, 0});
    // This read also fills the kept poses of all three transforms, so the change below meets poses
    // that were current.
    EXPECT_TRUE(Near(child.position(), {2, 1}, 1e-4f));
    const std::uint64_t stamp = child.poseStamp();
    EXPECT_EQ(child.poseStamp(), stamp);  // reading does not move it
    c.change(grand, parent, child);
    EXPECT_NE(child.poseStamp(), stamp);
    EXPECT_TRUE(Near(child.position(), c.childAt, 1e-4f));
  }
}

// Under a parent at the origin, unturned and unscaled (the object pool's), world and local poses
// are the same; once it leaves the identity they differ, however the child came under it, and
// whether the parent's pose was read before it had the child.
TEST(TransformPoseTest, APoseUnderAnIdentityParentFollowsItLeavingTheIdentity) {
  struct Change {
    const char* what;
    void (*apply)(Transform& parent);
    Vector3 childAt;  // of a child placed at world (1, 0)
  };
  const Change changes[] = {
      {"stays", [](Transform&) {}, {1, 0}},
      {"moved", [](Transform& p) { p.SetPosition({0, 2}); }, {1, 2}},
      {"turned", [](Transform& p) { p.SetEulerAngles({0, 0, 90}); }, {0, 1}},
      {"scaled", [](Transform& p) { p.SetLocalScale({3, 3, 1}); }, {3, 0}},
      {"moved and back",
       [](Transform& p) {
         // The parent leaves the identity and returns to it, so its identity mark has to follow
         // both calls.
         p.SetPosition({0, 2});
         p.SetPosition({0, 0});
       },
       {1, 0}},
  };
  // Both ways of gaining a child and both read orders are crossed with the five changes, 20 runs
  // in all.
  for (bool adoptedBySetParent : {false, true})
    for (bool parentReadFirst : {false, true})
      for (const Change& change : changes) {
        SCOPED_TRACE(::testing::Message() << change.what << (adoptedBySetParent ? ", re-parented" : ", made under it")
                                        << (parentReadFirst ? ", parent read first" : ""));
        World world;
        Transform& parent = GameObject::Create("pool").transform();
        // Reading a parent without children keeps its pose marked as no identity; gaining the
        // child must then set the mark again.
        if (parentReadFirst) {
          EXPECT_TRUE(Near(parent.position(), {0, 0}, 0));
        }
        Transform& child = adoptedBySetParent ? GameObject::Create("shot").transform()
                                              : GameObject::Create("shot", &parent).transform();
        if (adoptedBySetParent) child.SetParent(&parent);
        child.SetPosition({1, 0});
        // Zero tolerance, because under an identity parent the world position is copied and not
        // calculated.
        EXPECT_TRUE(Near(child.localPosition(), {1, 0}, 0));
        change.apply(parent);
        EXPECT_TRUE(Near(child.position(), change.childAt, 1e-4f));
        child.SetPosition({1, 0});  // placed in world terms again: the local pose takes the parent's out
        // In the scaled row the local x is now 1/3, which the parent's 3 brings back to 1; in the
        // moved row the local position is (1, -2).
        EXPECT_TRUE(Near(child.position(), {1, 0}, 1e-4f));
        // Under the turned parent this stores a local turn of -90 degrees, which cancels the
        // parent's 90.
        child.SetRotation(Quaternion::identity());
        EXPECT_TRUE(Near(child.rotation() * Vector3::up(), Vector3::up(), 1e-4f));
      }
}

}  // namespace
}  // namespace engine
