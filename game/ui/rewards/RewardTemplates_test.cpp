/*
 * Runs the fly effect from its template in an otherwise bare scene: it sets the gem counter,
 * starts a burst from a cell, then looks at the seeds in mid-burst and after landing.
 */
#include "game/ui/rewards/RewardTemplates.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/rewards/BonusEffect.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

TEST(RewardTemplates, TheEffectHostFliesItsOwnIconsOnceTheSceneGivesItsCounters) {
  RegisterRewardTemplates();
  engine::testing::HeadlessEngine run;
  engine::GameObject& host = *engine::Instantiate(*engine::Resources::Load(kEfxGcoinExpTemplate));
  engine::GameObject& counter = engine::GameObject::Create("GemCounter");
  counter.transform().SetPosition({3, 9, 0});
  // The template leaves the counters unset, so this comes before the call that starts the burst.
  host.GetComponent<Sub_EfxGcoinExp>()->traPosGem = counter.transform();
  engine::GameObject& cell = engine::GameObject::Create("Cell");

  Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, cell.transform(), nullptr, -1, -1);
  run.Frames(60);
  const BE::BonusEffect& burst = *host.GetComponent<BE::BonusEffect>();
  // An empty list would let the loops below pass without checking a single seed.
  ASSERT_FALSE(burst.listSeed.empty());
  EXPECT_LT(burst.listSeed.size(), 50u) << "the first seeds land and are reused before the burst ends";
  for (const auto& seed : burst.listSeed) {
    EXPECT_EQ(seed->GetComponent<engine::SpriteRenderer>()->sprite().name, "Icon_Gem");
    const float scale = seed->transform().localScale().x;
    EXPECT_GE(scale, burst.size.value1);
    EXPECT_LE(scale, burst.size.value2);
  }
  run.Frames(120);
  // Landed seeds stay in the list as inactive objects. The 60 and 120 frames make 180, three
  // seconds at 60 frames a second.
  for (const auto& seed : burst.listSeed) EXPECT_FALSE(seed->activeSelf()) << "all landed within three seconds";
}

}  // namespace
