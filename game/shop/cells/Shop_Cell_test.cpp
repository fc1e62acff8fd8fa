// The offer cell's focus ring: drawn in front of every picture and label of the cell, in a shop
// board as in a template drawn above the boards, seen only inside the shop's scroll mask, and
// hidden again without going back to the pool.
#include "game/shop/cells/Shop_Cell.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/shop/cells/ShopCellParts.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

using engine::GameObject;

const engine::Renderer* RingOn(const Shop_Cell& cell) {
  for (const engine::Renderer* part : cell.gameObject().GetComponentsInChildren<engine::Renderer>(true))
    for (const engine::Transform* at = &part->transform(); at; at = at->parent())
      if (const ObjectPool* pool = at->gameObject().GetComponent<ObjectPool>();
          pool && pool->id == Shop_Cell::kFocusPoolId)
        return part;
  return nullptr;
}

TEST(ShopCell, TheFocusRingDrawsInFrontOfTheCellItMarks) {
  for (const int cellOrder : {ShopCellParts::kCellOrder, ShopCellParts::kCellOrder + 60}) {
    engine::testing::HeadlessEngine run;
    PooledMarks::Register();
    GameObject::Create("Pool").AddComponent<PoolingManager>();
    Shop_Cell& cell = ShopCellParts::Build(GameObject::Create("Tab"), "Cell", {0, 0}, cellOrder);
    cell.SetFocus(true);
    ASSERT_TRUE(cell.HasFocus());
    const engine::Renderer* ring = RingOn(cell);
    ASSERT_NE(ring, nullptr);
    const engine::RenderWorld& render = engine::RenderWorld::Of(engine::World::Current());
    for (const engine::Renderer* own : cell.gameObject().GetComponentsInChildren<engine::Renderer>(true))
      if (own != ring) {
        EXPECT_TRUE(engine::DrawOrder::Of(render, *own).Before(engine::DrawOrder::Of(render, *ring)))
            << own->gameObject().name() << " covers the ring of a cell at " << cellOrder;
      }
    EXPECT_EQ(ring->maskInteraction(), engine::MaskInteraction::VisibleInsideMask);
    cell.SetFocus(false);
    EXPECT_FALSE(cell.HasFocus());
    EXPECT_EQ(RingOn(cell), ring) << "kept on the cell for its next showing";
  }
}

}  // namespace
