/*
 * Follows one pop-up through its whole cycle: taken from the pool, filled, shown, animated and
 * handed back by its own clip.
 */
#include "game/ui/rewards/EffectGetItem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/rewards/RewardTemplates.h"

namespace {

struct ItemPopup : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterRewardTemplates();
    // The scene holds nothing but the pool. It is defined once for the suite and loaded again for
    // each test.
    engine::SceneManager::Define(0, "Shop", [] { engine::GameObject::Create("Pool").AddComponent<PoolingManager>(); });
  }
  ItemPopup() { run.world.scenes().LoadScene(0); }

  engine::testing::HeadlessEngine run;
};

TEST_F(ItemPopup, ShowsTheNumberAndIconWhereItWasPlacedThenGoesBackToThePool) {
  engine::GameObject* popup = PoolingManager::GetObject(EffectGetItem::kPoolId, engine::Vector3{2, 3, 0});
  ASSERT_NE(popup, nullptr);
  auto* item = popup->GetComponent<EffectGetItem>();
  ASSERT_NE(item, nullptr);
  // The pool hands the pop-up out inactive; SetEffect is what shows it.
  EXPECT_FALSE(popup->activeSelf());

  const engine::Sprite icon = engine::Sprite::Named("Icon_Device");
  item->SetEffect(1200, icon);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(item->textNumber->text(), "1200");
  EXPECT_EQ(item->iconRenderer->sprite(), icon);

  // The clip is still running after 30 frames and has called Off by frame 60, so its length must
  // stay between the two.
  run.Frames(30);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popup->transform().position(), (engine::Vector3{2, 3, 0})) << "only its content rises";
  run.Frames(30);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(PoolingManager::GetObject(EffectGetItem::kPoolId), popup) << "the same pop-up serves the next buy";
}

}  // namespace
