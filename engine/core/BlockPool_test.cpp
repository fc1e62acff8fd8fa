#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Marker : Component {
  int value = 0;
};

// Objects freed give their blocks to the next ones made: a handle to a freed object must read
// as empty, never as the object now living in its block.
TEST(BlockPoolTest, AHandleToAFreedObjectNeverReachesItsBlocksNextTenant) {
  World world;
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Marker>> markers;
  std::vector<const void*> blocks;
  for (int i = 0; i < 8; ++i) {
    GameObject& object = GameObject::Create("old");
    objects.emplace_back(object);
    markers.emplace_back(object.AddComponent<Marker>());
    blocks.push_back(&object);
  }
  for (const Ref<GameObject>& object : objects) world.DestroyImmediate(object.get());
  bool reused = false;
  for (int i = 0; i < 8; ++i) {
    GameObject& object = GameObject::Create("new");
    object.AddComponent<Marker>().value = 1;
    reused = reused || std::find(blocks.begin(), blocks.end(), &object) != blocks.end();
  }
  EXPECT_TRUE(reused);
  for (const Ref<GameObject>& object : objects) EXPECT_EQ(object, nullptr);
  for (const Ref<Marker>& marker : markers) EXPECT_FALSE(marker);
}

// Blocks of one size come out of one chunk in the order they are asked for.
TEST(BlockPoolTest, BlocksOfOneSizeAreHandedOutSideBySide) {
  constexpr std::size_t kSize = 1000;  // a size no object of these tests has
  std::vector<char*> blocks;
  for (int i = 0; i < 16; ++i) blocks.push_back(static_cast<char*>(AllocateBlock(kSize)));
  int adjacent = 0;
  for (std::size_t i = 1; i < blocks.size(); ++i) adjacent += blocks[i] - blocks[i - 1] == 1008;
  EXPECT_GE(adjacent, 14);  // one chunk boundary may fall between them
  for (char* block : blocks) FreeBlock(block, kSize);
  EXPECT_EQ(AllocateBlock(kSize), blocks.back());  // the last freed is the next handed out
  FreeBlock(blocks.back(), kSize);
}

}  // namespace
}  // namespace engine
