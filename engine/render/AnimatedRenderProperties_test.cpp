/*
 * Checks that values sent through the animation property table by name reach the line, sprite and
 * label renderers. Registration has to come first, as Drive looks up its setter in that table.
 */
#include "engine/render/AnimatedRenderProperties.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatedProperty.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {

// Does what a playing clip would: finds the setter by name, then applies it to the object.
void Drive(GameObject& object, const char* component, const char* property, float value) {
  const anim::AnimatedProperty::Setter* setter = anim::AnimatedProperty::Find(component, property);
  // A fatal assertion leaves only Drive, not the calling test, but it keeps a null setter from
  // being called.
  ASSERT_NE(setter, nullptr) << component << "." << property;
  (*setter)(object, value);
}

TEST(AnimatedRenderPropertiesTest, ClipsDriveRendererValues) {
  RegisterAnimatedRenderProperties();
  RegisterAnimatedRenderProperties();  // twice is harmless
  testing::RenderFixture f;
  auto& laser = f.Add<LineRenderer>("laser", {0, 0});
  Drive(laser.gameObject(), "LineRenderer", "widthMultiplier", 0.25f);
  EXPECT_EQ(laser.widthMultiplier(), 0.25f);
  // 0.4 lies below the 0.5 threshold, so the line goes off.
  Drive(laser.gameObject(), "LineRenderer", "enabled", 0.4f);
  EXPECT_FALSE(laser.enabled());

  auto& sprite = f.Add<SpriteRenderer>("boss", {0, 0}, "Boss_1");
  Drive(sprite.gameObject(), "SpriteRenderer", "color.a", 0.5f);
  Drive(sprite.gameObject(), "SpriteRenderer", "size.y", 3);
  Drive(sprite.gameObject(), "SpriteRenderer", "material._White", 0.5f);
  // Only alpha was driven; red, green and blue keep their 1.
  EXPECT_EQ(sprite.color(), (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(sprite.size().y, 3.f);
  EXPECT_TRUE(sprite.hasOwnMaterial()) << "a flash changes this sprite alone";
  EXPECT_EQ(sprite.material().GetFloat("_White"), 0.5f);

  auto& label = f.Add<TextLabel>("label", {0, 0}, "Hi");
  Drive(label.gameObject(), "TextLabel", "color.g", 0);
  // A zero must be written like any other value: green drops to 0 and the rest stays.
  EXPECT_EQ(label.color(), (Color{1, 0, 1, 1}));
  // An object without that renderer is left alone.
  Drive(label.gameObject(), "LineRenderer", "widthMultiplier", 2);
}

}  // namespace
}  // namespace engine
