/*
 * Activates an effect repeatedly under a stretched parent and checks the sprites drawn and the
 * resulting transform.
 */
#include "game/ui/effects/Random_Sprites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(Random_Sprites, ShowsOneOfTheFirstThreeAtAWorldScaleOfOne) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& parent = engine::GameObject::Create("Explosion");
  parent.transform().SetLocalScale({2, 4, 1});
  parent.transform().SetPosition({1, 2, 0});
  engine::GameObject& fx = engine::GameObject::Create("Fx", &parent.transform());
  fx.transform().SetLocalPosition({0.5f, 0.5f, 0});
  fx.SetActive(false);
  auto& pick = fx.AddComponent<Random_Sprites>();
  pick.imageFx = fx.AddComponent<engine::SpriteRenderer>();
  // The fourth sprite is there to show that it is never drawn.
  for (const char* name : {"Fx_A", "Fx_B", "Fx_C", "Fx_D"}) pick.sprites.push_back(engine::Sprite::Named(name));

  std::set<std::string> shown;
  // With 60 draws, the chance of missing one of three sprites is negligible.
  for (int i = 0; i < 60; ++i) {
    fx.SetActive(true);
    shown.insert(pick.imageFx->sprite().name);
    fx.SetActive(false);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"Fx_A", "Fx_B", "Fx_C"}));
  EXPECT_EQ(fx.transform().parent(), &parent.transform());
  // Under the parent's (2, 4, 1) this takes a local scale of (0.5, 0.25, 1).
  EXPECT_EQ(fx.transform().lossyScale(), engine::Vector3::one());
  // Detaching and attaching keeps the place: 1 + 2 × 0.5 = 2 and 2 + 4 × 0.5 = 4.
  EXPECT_EQ(fx.transform().position(), (engine::Vector3{2, 4, 0}));
}

}  // namespace
