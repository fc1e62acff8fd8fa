/*
 * Samples the shine location once per frame and checks the sweep's step, its reset, the pause
 * around it and the material it is written to. Glow configures the component while the badge is
 * inactive and then activates it, so the first pause already uses the test's settings.
 */
#include "game/ui/effects/EffectGlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::Material;

struct Shine : ::testing::Test {
  engine::testing::HeadlessEngine run;
  engine::GameObject& badge = engine::GameObject::Create("Badge");
  engine::SpriteRenderer& sprite = badge.AddComponent<engine::SpriteRenderer>("Badge_Vip");

  Shine() {
    run.Frames(1);
    badge.SetActive(false);
  }
  EffectGlow& Glow(bool randomShine, float speedLight, float timeRepeat) {
    auto& glow = badge.AddComponent<EffectGlow>();
    glow.randomShine = randomShine;
    glow.speedLight = speedLight;
    glow.timeRepeat = timeRepeat;
    badge.SetActive(true);
    return glow;
  }
  float Location() const { return sprite.sharedMaterial()->GetFloat(Material::kShineLocation); }
  // The locations written over `frames` frames, one per frame.
  std::vector<float> Sweep(int frames) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      run.Frames(1);
      seen.push_back(Location());
    }
    return seen;
  }
};

TEST_F(Shine, StepsAFixedAmountPerFrameThenResetsAndWaitsAgain) {
  struct Case {
    float speedLight;
    int values;  // set from 0 below 1
  };
  // Steps of 0.04 and 0.08 fit 25 and 13 values from 0 up to 0.96.
  for (Case c : {Case{1, 25}, Case{2, 13}}) {
    SCOPED_TRACE(c.speedLight);
    badge.SetActive(false);
    // On the second pass the first case's component is still there and would write to the sprite
    // as well.
    if (auto* old = badge.GetComponent<EffectGlow>()) run.world.DestroyImmediate(old);
    Glow(false, c.speedLight, 0.5f);
    // 90 frames hold the pause of 30, a sweep of at most 25 and the 25 frames after it that are
    // checked.
    const std::vector<float> seen = Sweep(90);
    // The sweep begins with the 0 written the frame before the first lit value.
    const auto lit = std::find_if(seen.begin(), seen.end(), [](float v) { return v > 0; });
    ASSERT_NE(lit, seen.end());
    // The sweep's first value is 0 and looks like the pause, so its index is one before the first
    // lit frame.
    const auto first = static_cast<std::size_t>(lit - seen.begin()) - 1;
    EXPECT_NEAR(static_cast<float>(first), 30, 1) << "after the pause of 0.5 s";
    for (int i = 0; i < c.values; ++i)
      EXPECT_NEAR(seen[first + i], 0.04f * c.speedLight * static_cast<float>(i), 1e-4f) << i;
    // 25 frames stay inside the next pause, which lasts 30.
    for (std::size_t i = first + c.values; i < first + c.values + 25; ++i)
      EXPECT_EQ(seen[i], 0) << "reset, then the next pause";
  }
}

TEST_F(Shine, ShinesOnItsOwnMaterialAndAtTheSlowestEveryNineSeconds) {
  Glow(true, 1, 0);
  EXPECT_TRUE(sprite.hasOwnMaterial());
  // The default sprite material keeps its 0, so other sprites that use it do not shine along.
  EXPECT_EQ(Material::DefaultSprite()->GetFloat(Material::kShineLocation), 0);
  run.Frames(5 * 60 - 2);
  EXPECT_EQ(Location(), 0) << "no sweep before 5 s";
  bool swept = false;
  // 298 frames have passed, and up to 242 more make 540, which is 9 s, the longest random pause.
  for (int i = 0; i < 4 * 60 + 2 && !swept; ++i) {
    run.Frames(1);
    swept = Location() > 0;
  }
  EXPECT_TRUE(swept) << "a sweep by 9 s";
}

TEST_F(Shine, ReactivationStartsTheSweepOverOnTheSameMaterial) {
  EffectGlow& glow = Glow(false, 1, 0.2f);
  // 20 frames are 0.33 s: the pause of 0.2 s is over and the sweep is under way.
  run.Frames(20);
  EXPECT_GT(Location(), 0);
  const engine::MaterialPtr kept = glow.material;
  badge.SetActive(false);
  badge.SetActive(true);
  // No frame has run since the activation, so this 0 was written by OnEnable itself.
  EXPECT_EQ(Location(), 0);
  EXPECT_EQ(glow.material, kept);
}

}  // namespace
