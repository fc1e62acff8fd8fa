/*
 * Builds a small two-slot skeleton on a moved and scaled object, draws it through the real draw
 * list and checks the resulting items. The first test covers order, place and size; the second
 * changes one slot at a time and makes sure the other keeps its look.
 */
#include "engine/render/SkeletonRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Two slots: "Body" on the root, "Wing" on a bone 0.4 right and 1.2 up of it, which can also
// show "Wing_Broken".
std::shared_ptr<const anim::SkeletonData> TwoSlotSkeleton() {
  // The second value of a slot is an index into the bones, so "Wing" hangs on the bone named
  // "Gun".
  auto data = std::make_shared<anim::SkeletonData>();
  data->path = "Test/TwoSlots";
  data->bones = {{"root", -1, {0, 0}}, {"Gun", 0, {0.4f, 1.2f}}};
  data->slots = {{"Body", 0, "Body", {"Body"}}, {"Wing", 1, "Wing", {"Wing", "Wing_Broken"}}};
  return data;
}

// The object sits at (1, 2) with scale 2, so a mistake in either the move or the scale shifts the
// expected numbers. The camera is made first because Draw takes the front one. Each Draw builds a
// new list, so changes made between calls show up.
struct SkeletonScene : testing::RenderFixture {
  SkeletonScene() {
    testing::MakeMainCamera();
    GameObject& object = GameObject::Create("Boss");
    object.transform().SetPosition({1, 2, 0});
    object.transform().SetLocalScale({2, 2, 1});
    animation = &object.AddComponent<anim::SkeletonAnimation>();
    animation->SetSkeletonData(TwoSlotSkeleton());
    look = &object.AddComponent<SkeletonRenderer>();
  }
  DrawList Draw() const { return BuildDrawList(render, *render.cameras().front()); }
  // Averages the item's corners, which for a quad is its middle. The item must have at least one
  // vertex, since the sum is divided by the count.
  static Vector2 Centre(const DrawList& list, const DrawItem& item) {
    Vector2 sum{0, 0};
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) sum = sum + list.vertices[item.firstVertex + i].position;
    return sum * (1.f / static_cast<float>(item.vertexCount));
  }

  anim::SkeletonAnimation* animation = nullptr;
  SkeletonRenderer* look = nullptr;
};

TEST(SkeletonRenderer, EachSlotShowsItsAttachmentWhereItsBoneIsInSlotOrder) {
  SkeletonScene scene;
  scene.look->SetAttachmentScale(0.5f);
  const DrawList list = scene.Draw();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].texture.name, "Body");
  EXPECT_EQ(list.items[1].texture.name, "Wing") << "later slots draw on top";
  // The bone's offset is scaled before the object's position is added: x is 1 + 2 * 0.4 = 1.8 and
  // y is 2 + 2 * 1.2 = 4.4.
  const Vector2 wing = SkeletonScene::Centre(list, list.items[1]);
  EXPECT_NEAR(wing.x, 1 + 2 * 0.4f, 1e-4);
  EXPECT_NEAR(wing.y, 2 + 2 * 1.2f, 1e-4);
  // Its sprite's own size, halved, then doubled by the object's scale.
  const Vector2 own = Sprite::Named("Wing").size();
  // The first and third vertices are opposite corners, enough to give the whole rectangle. The
  // factors 0.5 and 2 cancel, leaving the sprite's own size.
  const Rect bounds = BoundingRect(
      {list.vertices[list.items[1].firstVertex].position, list.vertices[list.items[1].firstVertex + 2].position});
  EXPECT_NEAR(bounds.width, own.x, 1e-4);
  EXPECT_NEAR(bounds.height, own.y, 1e-4);
}

TEST(SkeletonRenderer, WhatASlotShowsItsFadeAndItsOwnMaterialChangeOnlyThatSlot) {
  SkeletonScene scene;
  ASSERT_TRUE(scene.animation->skeleton().SetAttachment("Wing", "Wing_Broken"));
  scene.animation->skeleton().SetAlpha(0.5f);
  // The material belongs to the slot and not to the picture, so it still applies now that
  // "Wing_Broken" is shown.
  scene.look->SlotMaterial("Wing").SetColor(Material::kBlack, Color{1, 0, 0, 1});
  DrawList list = scene.Draw();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[1].texture.name, "Wing_Broken");
  // The colour was set with alpha 1 but arrives with alpha 0: only red, green and blue are
  // expected to be added.
  EXPECT_EQ(list.items[1].texture.effects.add, (Color{1, 0, 0, 0}));
  EXPECT_EQ(list.items[0].texture.effects.add, (Color{0, 0, 0, 0})) << "the body keeps the renderer's material";
  EXPECT_FLOAT_EQ(list.vertices[list.items[0].firstVertex].color.a, 0.5f);

  ASSERT_TRUE(scene.animation->skeleton().SetAttachment("Wing", ""));
  list = scene.Draw();
  ASSERT_EQ(list.items.size(), 1u) << "an empty slot shows nothing";
  EXPECT_EQ(list.items[0].texture.name, "Body");

  // At zero alpha Draw leaves before the slot loop, so even the body yields no item.
  scene.animation->skeleton().SetAlpha(0);
  EXPECT_TRUE(scene.Draw().items.empty());
}

}  // namespace
}  // namespace engine
