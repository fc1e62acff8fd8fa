/*
 * Checks the named values of a material, the sharing of materials between sprite renderers, and
 * the way values reach the effects of a drawn item. The sharing tests compare addresses as well as
 * values, since two equal copies would otherwise look shared.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTesting_test.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

TEST(MaterialValues, NamedValuesAndTheirDefaults) {
  Material m("Laser");
  EXPECT_FALSE(m.HasProperty("_EffectAmount"));
  EXPECT_EQ(m.GetFloat("_EffectAmount"), 0.f);
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
  m.SetFloat("_EffectAmount", 1);
  m.SetColor("_Black", Color::red());
  // Offset and scale live in one entry, so setting the second must not reset the first.
  m.SetMainTextureOffset({0.25f, 0});
  m.SetMainTextureScale({3, 1});
  EXPECT_TRUE(m.HasProperty("_EffectAmount"));
  EXPECT_FALSE(m.HasProperty("_effectamount"));  // names are exact
  EXPECT_EQ(m.GetFloat("_EffectAmount"), 1.f);
  EXPECT_EQ(m.GetColor("_Black"), Color::red());
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
  EXPECT_EQ(m.mainTextureScale(), Vector2(3, 1));
}

TEST(MaterialSharing, OwnCopyChangesOneRendererOnly) {
  testing::RenderFixture f;
  auto shared = Material::Create("Grey");
  shared->SetFloat("_EffectAmount", 0);
  auto& a = f.Add<SpriteRenderer>("a", {0, 0}, "Btn_Play");
  auto& b = f.Add<SpriteRenderer>("b", {0, 0}, "Btn_Play");
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  // Asking for the renderer's material makes its own copy; from then on sharedMaterial() returns
  // that copy too, while b stays on the original.
  Material& own = a.material();
  own.SetFloat("_EffectAmount", 1);
  EXPECT_TRUE(a.hasOwnMaterial());
  EXPECT_EQ(&a.material(), &own) << "the copy is made once";
  EXPECT_EQ(a.sharedMaterial().get(), &own);
  EXPECT_EQ(shared->GetFloat("_EffectAmount"), 0.f);
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(own.name(), "Grey (Instance)");

  // The default material is never changed through a renderer.
  auto& c = f.Add<SpriteRenderer>("c", {0, 0}, "Btn_Play");
  // The renderer starts on the default material, so this write has to land on a copy or other
  // sprites would turn red as well.
  c.material().SetColor(Color::red());
  EXPECT_EQ(Material::DefaultSprite()->color(), Color::white());

  // Assigning a material again shares it.
  a.SetSharedMaterial(shared);
  EXPECT_FALSE(a.hasOwnMaterial());
}

TEST(MaterialSharing, EffectsReachTheDrawnPicture) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  auto& button = f.Add<SpriteRenderer>("button", {0, 0}, "Btn_Play");
  button.material().SetFloat("_EffectAmount", 1);
  // Halves and quarters are exact in binary, so the results can be compared for equality.
  button.material().SetFloat("_White", 0.5f);
  button.material().SetFloat("_Fillpercentage", 0.25f);
  DrawList list = BuildDrawList(f.render, cam);
  ASSERT_EQ(list.items.size(), 1u);
  const ArtEffects& e = list.items[0].texture.effects;
  EXPECT_EQ(e.grey, 1.f);
  EXPECT_EQ(e.white, 0.5f);
  EXPECT_EQ(e.fill, 0.25f);
  // GetFloat would give 0 for the unset name, so the conversion to effects has to tell absent from
  // zero.
  EXPECT_EQ(e.progress, 1.f);  // not set: whole
  EXPECT_LT(e.shine, 0.f);
}

}  // namespace
}  // namespace engine
