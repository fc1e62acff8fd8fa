#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

// A destroyed object's slot in the table of lives goes to one of the next objects made: the
// handles of every earlier tenant must stay empty while later ones come and go in it.
TEST(ObjectLives, AHandleStaysEmptyThroughEveryLaterTenantOfItsSlot) {
  World world;
  GameObject& first = GameObject::Create("first");
  const Ref<GameObject> firstRef(first);
  const std::uint32_t slot = first.lifeMark().slot;
  world.DestroyImmediate(&first);
  std::vector<Ref<GameObject>> earlier{firstRef};
  int tenants = 0;
  for (int i = 0; i < 50; ++i) {
    GameObject& next = GameObject::Create("next");
    const bool inSlot = next.lifeMark().slot == slot || next.transform().lifeMark().slot == slot;
    tenants += inSlot;
    const Ref<GameObject> nextRef(next);
    const Ref<Transform> transformRef(next.transform());
    for (const Ref<GameObject>& old : earlier) EXPECT_FALSE(old) << "tenant " << i;
    EXPECT_TRUE(nextRef);
    EXPECT_TRUE(transformRef);
    world.DestroyImmediate(&next);
    EXPECT_FALSE(nextRef);
    EXPECT_FALSE(transformRef);
    earlier.push_back(nextRef);
  }
  EXPECT_GT(tenants, 0);
}

}  // namespace
}  // namespace engine
