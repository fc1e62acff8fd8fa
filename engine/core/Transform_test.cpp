#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct TransformTest : ::testing::Test {
  World world;
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  void SetUp() override {
    parent.transform().SetPosition({2, 0});
    parent.transform().SetEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetPosition({0, 1});
  }
};

TEST_F(TransformTest, ReparentKeepingTheWorldPose) {
  child.transform().SetParent(&parent.transform());
  ExpectNear(child.transform().position(), {0, 1});
  ExpectNear(child.transform().lossyScale(), {1, 1, 1});
  ExpectNear(child.transform().localPosition(), {0.5f, 1});  // (-2, 1) rotated back by 90, halved
}

TEST_F(TransformTest, ReparentKeepingTheLocalPose) {
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {0, 1});
  ExpectNear(child.transform().position(), {0, 0});  // parent turns local up to world left, scaled by 2
  ExpectNear(child.transform().up(), {-1, 0});
  ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, 4})), {3, 4});
}

TEST_F(TransformTest, SiblingOrderCanBeReadAndSet) {
  auto& a = GameObject::Create("a", &parent.transform());
  auto& b = GameObject::Create("b", &parent.transform());
  auto& c = GameObject::Create("c", &parent.transform());
  EXPECT_EQ(c.transform().GetSiblingIndex(), 2);
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(parent.transform().GetChild(0), &c.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  a.transform().SetSiblingIndex(99);
  EXPECT_EQ(parent.transform().GetChild(2), &a.transform());
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
}

TEST_F(TransformTest, RefusesCycles) {
  child.transform().SetParent(&parent.transform());
  parent.transform().SetParent(&child.transform());
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

}  // namespace
}  // namespace engine
