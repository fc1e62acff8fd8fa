#include "engine/core/SharedNames.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace engine {
namespace {

// Copies of one name share its text; renaming or retagging one object leaves the others as
// they were.
TEST(SharedNames, ObjectsShareANameAndRenamingOneLeavesTheOthers) {
  World world;
  GameObject& a = GameObject::Create("Bullet(Clone)");
  GameObject& b = GameObject::Create(std::string("Bullet") + "(Clone)");
  EXPECT_EQ(&a.name(), &b.name());
  EXPECT_EQ(&SharedName("Bullet(Clone)"), &a.name());
  a.SetName("Spent");
  b.SetTag("Shield");
  EXPECT_EQ(a.name(), "Spent");
  EXPECT_EQ(b.name(), "Bullet(Clone)");
  EXPECT_TRUE(a.CompareTag("Untagged"));
  EXPECT_TRUE(b.CompareTag("Shield"));
  EXPECT_EQ(world.Find("Bullet(Clone)"), &b);
  EXPECT_EQ(world.Find("Spent"), &a);
}

}  // namespace
}  // namespace engine
