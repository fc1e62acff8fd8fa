/*
 * Checks which items BuildDrawList yields and in what order, and how sprite masks cut the view
 * into regions. The order tests give every sprite its own name and compare the names in the
 * finished list. The region tests compare areas, so they don't depend on how a region is split
 * into rectangles, save where one rectangle is certain.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/MaskRegions.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/SortingBand.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// For a sprite the texture name is the sprite's name, so the result reads as the drawing order,
// back to front.
std::vector<std::string> DrawOrder(const DrawList& list) {
  std::vector<std::string> names;
  for (const DrawItem& item : list.items) names.push_back(item.texture.name);
  return names;
}

// Each sprite is placed so that a weaker key would give the wrong answer: Ui_Panel has the lowest
// order but the front layer, Bg_Space the highest order but the back layer, and Ship_Top is the
// farthest in Default yet has the highest order there.
TEST(DrawOrder, SortingLayerThenOrderThenDepthThenCreation) {
  testing::RenderFixture f;
  f.render.sortingLayers().Define({"Background", "Default", "UI"});
  Camera& cam = testing::MakeMainCamera();
  auto add = [&](const char* name, const char* layer, int order, float z) {
    auto& r = f.Add<SpriteRenderer>(name, {0, 0, z}, name);
    r.SetSortingLayerName(layer);
    r.SetSortingOrder(order);
    return &r;
  };
  add("Ui_Panel", "UI", -5, 0);
  add("Bullet_Near", "Default", 2, 5);
  add("Enemy_Far", "Default", 2, 6);
  add("Bg_Space", "Background", 100, 0);
  add("Ship_Top", "Default", 3, 9);
  add("Bullet_Twin", "Default", 2, 5);    // same keys as Bullet_Near: created later, drawn later
  add("Coin_Lost", "NoSuchLayer", 1, 0);  // an unknown layer draws as Default
  std::vector<std::string> expected{"Bg_Space",    "Coin_Lost", "Enemy_Far", "Bullet_Near",
                                    "Bullet_Twin", "Ship_Top",  "Ui_Panel"};
  EXPECT_EQ(DrawOrder(BuildDrawList(f.render, cam)), expected);
}

// Two groups whose pictures use the same orders: the band of each group's nearest banded
// ancestor decides which group draws in front, and moving a band moves its whole group.
TEST(DrawOrder, OrdersCountFromTheNearestSortingBand) {
  testing::RenderFixture f;
  // Without bands the two panels would tie at order 0 and the two texts at 2, and the groups would
  // mix.
  Camera& cam = testing::MakeMainCamera();
  GameObject& lower = GameObject::Create("Lower");
  GameObject& upper = GameObject::Create("Upper");
  auto add = [&](const char* name, GameObject& parent, int order) {
    auto& r = f.Add<SpriteRenderer>(name, {0, 0, 0}, name);
    r.transform().SetParent(&parent.transform(), false);
    r.SetSortingOrder(order);
  };
  add("Upper_Panel", upper, 0);
  add("Upper_Text", upper, 2);
  add("Lower_Panel", lower, 0);
  add("Lower_Text", lower, 2);
  GameObject& inner = GameObject::Create("Inner");
  inner.transform().SetParent(&lower.transform(), false);
  add("Inner_Mark", inner, 1);  // no band of its own: counts from Lower's
  GameObject& loose = GameObject::Create("Loose");
  add("Loose_Effect", loose, 150);  // no band anywhere: its own order
  SortingBand::Set(lower, 100);
  SortingBand::Set(upper, 200);
  // Band plus own order: Lower 100, 101, 102, then Loose_Effect 150, then Upper 200 and 202.
  EXPECT_EQ(DrawOrder(BuildDrawList(f.render, cam)),
            (std::vector<std::string>{"Lower_Panel", "Inner_Mark", "Lower_Text", "Loose_Effect", "Upper_Panel",
                                      "Upper_Text"}));
  SortingBand::Set(lower, 300);  // the lower group moved over the other: set again, not added twice
  EXPECT_EQ(lower.GetComponents<SortingBand>().size(), 1u);
  // Lower now counts 300, 301, 302 and passes both Upper at 200 and 202 and the loose effect at
  // 150.
  EXPECT_EQ(DrawOrder(BuildDrawList(f.render, cam)),
            (std::vector<std::string>{"Loose_Effect", "Upper_Panel", "Upper_Text", "Lower_Panel", "Inner_Mark",
                                      "Lower_Text"}));
}

// Each sprite but the last is left out for a reason of its own: component disabled, object
// inactive, layer masked out, no sprite set.
TEST(DrawOrder, OnlyEnabledRenderersOnTheCamerasLayers) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  auto& hidden = f.Add<SpriteRenderer>("hidden", {0, 0}, "Coin_A");
  auto& inactive = f.Add<SpriteRenderer>("inactive", {0, 0}, "Coin_B");
  auto& uiLayer = f.Add<SpriteRenderer>("ui", {0, 0}, "Coin_C");
  f.Add<SpriteRenderer>("none", {0, 0});  // no sprite: nothing to draw
  f.Add<SpriteRenderer>("shown", {0, 0}, "Coin_D");
  hidden.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  uiLayer.gameObject().SetLayer(5);
  // Clears bit 5 alone, so layer 5 is skipped and the others stay visible.
  cam.SetCullingMask(~(1 << 5));
  EXPECT_EQ(DrawOrder(BuildDrawList(f.render, cam)), std::vector<std::string>{"Coin_D"});
  hidden.SetEnabled(true);
  inactive.gameObject().SetActive(true);
  cam.SetCullingMask(-1);
  // Five renderers now pass, but the one without a sprite adds no vertices, so four items remain.
  EXPECT_EQ(BuildDrawList(f.render, cam).items.size(), 4u);
}

TEST(MaskRegionsTest, InsideOutsideAndNone) {
  // The view covers 10 x 20 = 200 square units; the masks cover 16 each and share a 2 x 2 corner.
  const Rect view{-5, -10, 10, 20};
  const std::vector<Rect> masks{{-2, -2, 4, 4}, {0, 0, 4, 4}};  // overlapping in (0..2, 0..2)
  auto area = [](const std::vector<Rect>& rs) {
    float a = 0;
    for (Rect r : rs) a += r.width * r.height;
    return a;
  };
  EXPECT_EQ(VisibleRegions(MaskInteraction::None, masks, view), std::vector<Rect>{view});
  auto inside = VisibleRegions(MaskInteraction::VisibleInsideMask, masks, view);
  // Counting the shared corner twice would give 32 instead of 28, and a half-transparent sprite
  // would be drawn twice there.
  EXPECT_FLOAT_EQ(area(inside), 16 + 16 - 4);  // the union, each part once
  auto outside = VisibleRegions(MaskInteraction::VisibleOutsideMask, masks, view);
  // Whatever the union doesn't cover: 200 - 28 = 172.
  EXPECT_FLOAT_EQ(area(outside), 200 - 28);
  for (Rect a : inside)
    for (Rect b : outside) {
      // Regions may share an edge, which gives an intersection without width or height; only a
      // real area in common fails.
      Rect both = Intersect(a, b);
      EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "inside and outside overlap";
    }
  // A mask reaching past the view is cut to it.
  auto edge = VisibleRegions(MaskInteraction::VisibleInsideMask, {{4, 9, 10, 10}}, view);
  // The view ends at x = 5 and y = 10, so of the mask starting at (4, 9) only 1 x 1 is left.
  EXPECT_EQ(edge, (std::vector<Rect>{{4, 9, 1, 1}}));
}

TEST(MaskRegionsTest, MasksAreListedFromTheEnabledSpriteMasks) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  auto& mask = f.Add<SpriteMask>("mask", {1, 2});
  mask.transform().SetLocalScale({2, 0.5f, 1});  // 5.12 x 1.28 units: the mask sprite is 2.56 at scale 1
  auto& r = f.Add<SpriteRenderer>("cell", {0, 0}, "Cell_A");
  r.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  DrawList list = BuildDrawList(f.render, cam);
  ASSERT_EQ(list.masks.size(), 1u);
  // The width is 2.56 * 2 = 5.12 around x = 1, so the left edge lies 2.56 to its left. The height
  // is 2.56 * 0.5 = 1.28.
  EXPECT_NEAR(list.masks[0].x, 1 - 2.56f, 1e-5f);
  EXPECT_NEAR(list.masks[0].height, 1.28f, 1e-5f);
  EXPECT_EQ(list.items[0].mask, MaskInteraction::VisibleInsideMask);
  mask.SetEnabled(false);
  // The list is built afresh on each call, so a disabled mask is gone from the next one.
  EXPECT_TRUE(BuildDrawList(f.render, cam).masks.empty());
}

}  // namespace
}  // namespace engine
