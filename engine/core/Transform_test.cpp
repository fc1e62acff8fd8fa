#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using testing::Near;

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
  EXPECT_TRUE(Near(child.transform().position(), {0, 1}, 1e-4f));
  EXPECT_TRUE(Near(child.transform().lossyScale(), {1, 1, 1}, 1e-4f));
  EXPECT_TRUE(Near(child.transform().localPosition(), {0.5f, 1}, 1e-4f));  // (-2, 1) rotated back by 90, halved
}

TEST_F(TransformTest, ReparentKeepingTheLocalPose) {
  child.transform().SetParent(&parent.transform(), false);
  EXPECT_TRUE(Near(child.transform().localPosition(), {0, 1}, 1e-4f));
  EXPECT_TRUE(Near(child.transform().position(), {0, 0}, 1e-4f));  // parent turns local up to world left, scaled by 2
  EXPECT_TRUE(Near(child.transform().up(), {-1, 0}, 1e-4f));
  EXPECT_TRUE(Near(child.transform().InverseTransformPoint(child.transform().TransformPoint({3, 4})), {3, 4}, 1e-4f));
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
