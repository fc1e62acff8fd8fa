// The guidance rings the drone and droid boards take from the pool: drawn in front of the cell
// or button they mark although the boards draw far above the small steps the boards give, masked
// as asked, and taken from the pool once.
#include "game/upgrades/board_fx/DisplayFx.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

using engine::GameObject;

// A board's cell: its box in front of the panel, its icon in front of the box.
GameObject& BoardCell() {
  GameObject& cell = GameObject::Create("Cell");
  SceneParts::Sprite(cell, "Box_Cell", {1.7f, 1.8f}, BoardParts::kPanelOrder + 5);
  SceneParts::Sprite(SceneParts::Child("Icon", cell), "Icon_Drone", {1, 1}, BoardParts::kPanelOrder + 6);
  return cell;
}

TEST(DisplayFx, ABoardsRingDrawsInFrontOfTheCellItMarks) {
  const struct {
    int step;  // the drones board's rings step 1 in front, the droids board's 0
    engine::MaskInteraction mask;
  } cases[] = {{1, engine::MaskInteraction::VisibleOutsideMask}, {0, engine::MaskInteraction::None}};
  for (const auto& c : cases) {
    engine::testing::HeadlessEngine run;
    PooledMarks::Register();
    GameObject::Create("Pool").AddComponent<PoolingManager>();
    GameObject& cell = BoardCell();
    engine::Ref<GameObject> kept;
    GameObject* ring = DisplayFx::TakeMark(kept, PooledMarks::kFocusRing, cell, {0.8f, 0.9f, -0.4f}, c.step, c.mask);
    ASSERT_NE(ring, nullptr);
    ring->SetActive(true);
    EXPECT_EQ(DisplayFx::TakeMark(kept, PooledMarks::kFocusRing, cell, {0, 0, 0}, c.step, c.mask), ring)
        << "taken once";
    const engine::RenderWorld& render = engine::RenderWorld::Of(engine::World::Current());
    const auto* picture = ring->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    for (const engine::SpriteRenderer* own : cell.GetComponentsInChildren<engine::SpriteRenderer>())
      if (own != picture) {
        EXPECT_TRUE(engine::DrawOrder::Of(render, *own).Before(engine::DrawOrder::Of(render, *picture)))
            << own->gameObject().name() << " covers the ring, step " << c.step;
      }
    EXPECT_EQ(picture->sortingOrder(), BoardParts::kPanelOrder + 7 + c.step);
    EXPECT_EQ(picture->maskInteraction(), c.mask);
    DisplayFx::GiveBack(kept);
  }
}

}  // namespace
