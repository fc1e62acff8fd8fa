/*
 * Checks how a sprite turns into geometry, in two stages. The first tests call LayoutSprite
 * directly and read the tiles it returns, in local units around the pivot. The later ones add
 * renderers to a fixture scene, and the last follows one through BuildDrawList to world positions.
 * Tile indices carry meaning: tiles run left to right, then bottom to top, so in a full 3 x 3
 * layout 0 is bottom-left, 4 the centre and 8 top-right.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTesting_test.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {
namespace {

Sprite FramedSprite() {
  Sprite s;
  s.name = "Panel_Test";
  s.pixelSize = {200, 100};     // 2 x 1 units
  s.border = {40, 20, 40, 20};  // 0.4 units left and right, 0.2 below and above
  return s;
}

// Rows are told apart by an exact float comparison, so y has to be the yMin() of one of the tiles,
// not a value worked out separately.
float TotalWidth(const std::vector<SpriteTile>& tiles, float y) {
  float w = 0;
  for (const auto& p : tiles)
    if (p.local.yMin() == y) w += p.local.width;
  return w;
}

TEST(SlicedSprite, BordersKeepTheirSizeAndTheMiddleStretches) {
  struct Case {
    Vector2 size;
    float left, middle;    // widths of the first two columns
    float bottom, centre;  // heights of the first two rows
  } cases[] = {
      {{2, 1}, 0.4f, 1.2f, 0.2f, 0.6f},    // the sprite's own size
      {{5, 3}, 0.4f, 4.2f, 0.2f, 2.6f},    // larger: only the middle grows
      {{0.4f, 1}, 0.2f, 0.f, 0.2f, 0.6f},  // narrower than both borders: they shrink evenly
  };
  for (const Case& c : cases) {
    auto tiles = LayoutSprite(FramedSprite(), c.size, SpriteDrawMode::Sliced);
    ASSERT_FALSE(tiles.empty());
    EXPECT_NEAR(tiles[0].local.width, c.left, 1e-5f) << c.size.x;
    EXPECT_NEAR(tiles[0].local.height, c.bottom, 1e-5f) << c.size.y;
    // An empty middle column is left out rather than returned with zero width: 2 columns by 3 rows
    // make 6 tiles. Index 1 is then the right column and 3 lies in another place, so both are
    // checked only in the full layout.
    if (c.middle > 0) {
      EXPECT_NEAR(tiles[1].local.width, c.middle, 1e-5f) << c.size.x;
      EXPECT_NEAR(tiles[3].local.height, c.centre, 1e-5f) << c.size.y;
      EXPECT_EQ(tiles.size(), 9u);
    } else {
      EXPECT_EQ(tiles.size(), 6u);  // no middle column
    }
    EXPECT_NEAR(TotalWidth(tiles, tiles[0].local.yMin()), c.size.x, 1e-5f);
    // Centred on the pivot.
    EXPECT_NEAR(tiles.front().local.xMin(), -c.size.x / 2, 1e-5f);
    EXPECT_NEAR(tiles.back().local.yMax(), c.size.y / 2, 1e-5f);
  }
}

TEST(SlicedSprite, TilesShowTheMatchingAreasOfThePicture) {
  auto tiles = LayoutSprite(FramedSprite(), {5, 3}, SpriteDrawMode::Sliced);
  ASSERT_EQ(tiles.size(), 9u);
  EXPECT_NEAR(tiles[0].uv.width, 0.2f, 1e-5f);   // 40 of 200 pixels
  EXPECT_NEAR(tiles[0].uv.height, 0.2f, 1e-5f);  // 20 of 100
  // The centre tile covers pixels 40 to 160 of 200.
  EXPECT_NEAR(tiles[4].uv.xMin(), 0.2f, 1e-5f);
  EXPECT_NEAR(tiles[4].uv.xMax(), 0.8f, 1e-5f);
  EXPECT_NEAR(tiles[8].uv.xMax(), 1.f, 1e-5f);
  EXPECT_NEAR(tiles[8].uv.yMax(), 1.f, 1e-5f);
}

TEST(TiledSprite, RepeatsAtThePictureSizeAndCutsTheLastTile) {
  Sprite tile = Sprite::Named("Badge_Tile");
  tile.pixelSize = {100, 100};
  tile.border = {};
  // At 100 pixels per unit the picture is 1 unit wide, so 2.5 units take tiles of 1, 1 and 0.5.
  auto tiles = LayoutSprite(tile, {2.5f, 1}, SpriteDrawMode::Tiled);
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_NEAR(tiles[0].local.width, 1, 1e-5f);
  EXPECT_NEAR(tiles[2].local.width, 0.5f, 1e-5f);
  EXPECT_NEAR(tiles[2].uv.width, 0.5f, 1e-5f);  // half a picture for half a tile
  EXPECT_NEAR(tiles[2].local.xMax(), 1.25f, 1e-5f);
}

TEST(SpriteRendererSize, SimpleFollowsTheSpriteWhileSlicedKeepsItsSize) {
  testing::RenderFixture f;
  auto& simple = f.Add<SpriteRenderer>("simple", {0, 0}, "Ship_Player");
  EXPECT_EQ(simple.size(), Sprite::Named("Ship_Player").size());
  simple.SetSprite("Coin_Gold");
  EXPECT_EQ(simple.size(), Sprite::Named("Coin_Gold").size());

  auto& sliced = f.Add<SpriteRenderer>("sliced", {0, 0});
  sliced.SetDrawMode(SpriteDrawMode::Sliced);
  // The size is set before the sprite changes, so the check fails if SetSprite resets the size in
  // this mode.
  sliced.SetSize({4, 1});
  sliced.SetSprite("Panel_Blue");
  EXPECT_EQ(sliced.size(), Vector2(4, 1));
}

TEST(SpriteRendererDraw, CornersFollowTheTransformAndFlipMirrorsAboutThePivot) {
  testing::RenderFixture f;
  Camera& camera = testing::MakeMainCamera();
  auto& sprite = f.Add<SpriteRenderer>("ship", {1, 2}, "Ship_A");
  sprite.SetSize({2, 1});
  sprite.transform().SetLocalScale({2, 1, 1});
  f.Frames(1);
  DrawList list = BuildDrawList(f.render, camera);
  ASSERT_EQ(list.items.size(), 1u);
  ASSERT_EQ(list.items[0].vertexCount, 6u);
  EXPECT_EQ(list.vertices[0].position, Vector2(-1, 1.5f));  // bottom-left: 1 - 2 * 2 / 2
  EXPECT_EQ(list.vertices[2].position, Vector2(3, 2.5f));   // top-right
  EXPECT_EQ(list.vertices[0].uv, Vector2(0, 0));

  // The vertex keeps its uv and moves from x = -1 to x = 3, mirrored about the pivot at x = 1.
  sprite.SetFlipX(true);
  list = BuildDrawList(f.render, camera);
  EXPECT_EQ(list.vertices[0].position, Vector2(3, 1.5f));  // the left edge of the picture is now on the right
  EXPECT_EQ(list.vertices[0].uv, Vector2(0, 0));
}

}  // namespace
}  // namespace engine
