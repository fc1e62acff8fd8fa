#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

constexpr std::size_t kSize = 1000;  // a size no object of these tests has, cut 1008 bytes apart

int AdjacentPairs(const std::vector<char*>& blocks) {
  int adjacent = 0;
  for (std::size_t i = 1; i < blocks.size(); ++i) adjacent += blocks[i] - blocks[i - 1] == 1008;
  return adjacent;
}

// Blocks of one size come out of one chunk in the order they are asked for, and a freed block
// is the next one of its size handed out.
TEST(BlockPoolTest, BlocksAreCutSideBySideAndAFreedOneIsTakenFirst) {
  std::vector<char*> blocks;
  for (int i = 0; i < 16; ++i) blocks.push_back(static_cast<char*>(AllocateBlock(kSize)));
  EXPECT_GE(AdjacentPairs(blocks), 14);  // one chunk boundary may fall between them
  FreeBlock(blocks[8], kSize);
  EXPECT_EQ(AllocateBlock(kSize), blocks[8]);
  for (char* block : blocks) FreeBlock(block, kSize);
}

// Once everything in a chunk is freed, in whatever order, the chunk is cut again from its start,
// so what is made next lies in the order it is made, not in the order the old blocks were freed.
TEST(BlockPoolTest, ChunksFreedWholeAreCutAgainInOrder) {
  constexpr int kBlocks = 400;  // over six chunks, all but the first and last holding only these
  std::vector<char*> blocks;
  for (int i = 0; i < kBlocks; ++i) blocks.push_back(static_cast<char*>(AllocateBlock(kSize)));
  std::vector<char*> freeOrder = blocks;
  std::shuffle(freeOrder.begin(), freeOrder.end(), std::mt19937(7));
  for (char* block : freeOrder) FreeBlock(block, kSize);
  std::vector<char*> again;
  for (int i = 0; i < kBlocks; ++i) again.push_back(static_cast<char*>(AllocateBlock(kSize)));
  EXPECT_GE(AdjacentPairs(again), kBlocks - 2 * 65 - 8);  // the shared first and last chunks may not be
  for (char* block : again) FreeBlock(block, kSize);
}

}  // namespace
}  // namespace engine
