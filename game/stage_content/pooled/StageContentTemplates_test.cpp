/*
 * Checks the pooled templates through the pool itself, the way the game takes them. The fixture
 * registers the templates, adds a pool manager and steps frames; the tests then fetch objects by
 * id and look at their components and behaviour. DroppableIds supplies the ids shared by the tests
 * that cover every drop.
 */
#include "game/stage_content/pooled/StageContentTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/stage_content/drops/IItem.h"
#include "game/stage_content/items/Item_Movement.h"
#include "game/stage_content/items/Items_Manager.h"
#include "game/stage_content/map/Call_Point.h"
#include "game/stage_content/pooled/PooledPickups.h"
#include "game/ui/buttons/ItemAbility.h"

namespace {

using engine::GameObject;

class StageContentTemplates : public ::testing::Test {
 protected:
  // Templates are registered before the pool manager exists, as it needs to find them when it
  // wakes. The `headless` member is declared last but is still constructed before this body runs,
  // so the world is ready.
  StageContentTemplates() {
    RegisterStageContentTemplates();
    GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
  }
  // Counts 60 frames to the second, so 0.5 s is 30 frames. Rounding keeps a product that falls
  // just short of a whole number from losing a frame.
  void Seconds(float s) { headless.Frames(static_cast<int>(std::lround(s * 60))); }

  engine::testing::HeadlessEngine headless;
};

// Everything the drop manager may burst: the coins, the rolled pick-ups and the ability.
std::vector<int> DroppableIds() {
  std::vector<int> ids{Items_Manager::kCoinSmall, Items_Manager::kCoinBig, Items_Manager::kAbility};
  ids.insert(ids.end(), Items_Manager::listItems.begin(), Items_Manager::listItems.end());
  return ids;
}

TEST_F(StageContentTemplates, ThePoolKnowsEveryDropAndTheMark) {
  std::vector<int> ids = DroppableIds();
  ids.push_back(Call_Point::kPoolWarningMark);
  for (int id : ids) {
    GameObject* object = PoolingManager::GetObject(id);
    ASSERT_NE(object, nullptr) << id;
    // Comparing the id as well as the pointer catches a template filed under the wrong id.
    EXPECT_EQ(object->GetComponent<Sub_Object>()->GetID(), id);
  }
}

TEST_F(StageContentTemplates, EveryDropIsATouchablePickUpThatBurstsOutAndCoinsFallAsCoins) {
  for (int id : DroppableIds()) {
    const std::string what = std::to_string(id);
    GameObject& item = *PoolingManager::GetObject(id);
    EXPECT_EQ(item.tag(), "Item") << what;
    const auto* touch = item.GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(touch, nullptr) << what;
    EXPECT_TRUE(touch->isTrigger()) << what;
    const bool coin = id == Items_Manager::kCoinSmall || id == Items_Manager::kCoinBig;
    EXPECT_EQ(item.GetComponent<Item_Movement>()->isCoin, coin) << what;
    const auto& sprite = *item.GetComponent<engine::SpriteRenderer>();
    // Works both ways: a coin must be drawn as a coin, and anything else must not be.
    EXPECT_EQ(engine::DescribeSprite(sprite.sprite().name).shape == engine::ArtShape::Coin, coin) << what;

    IItem* pickUp = item.GetComponent<IItem>();
    ASSERT_NE(pickUp, nullptr) << what;
    // The burst is set up before the item is switched on. Half a second must then be enough for it
    // to arrive at x = 1.
    pickUp->BurstOut({0, 0}, {1, 0});
    item.SetActive(true);
    Seconds(0.5f);
    EXPECT_NEAR(item.transform().position().x, 1, 1e-3f) << what << " reaches its burst point";
  }
  // The loop only tells coins from the rest, so the star's shape is checked separately.
  const GameObject& star = *PoolingManager::GetObject(Items_Manager::kStar);
  EXPECT_EQ(engine::DescribeSprite(star.GetComponent<engine::SpriteRenderer>()->sprite().name).shape,
            engine::ArtShape::Star);
}

TEST_F(StageContentTemplates, TheAbilityPickUpShowsItsIconOnItsBadge) {
  const GameObject& item = *PoolingManager::GetObject(Items_Manager::kAbility);
  const auto* ability = item.GetComponent<ItemAbility>();
  ASSERT_NE(ability, nullptr);
  ASSERT_NE(ability->icon, nullptr);
  EXPECT_EQ(ability->icon->transform().parent(), &item.transform());
  // The icon needs the higher sorting order, or the badge would cover it.
  EXPECT_GT(ability->icon->sortingOrder(), item.GetComponent<engine::SpriteRenderer>()->sortingOrder());
}

TEST_F(StageContentTemplates, AWarningMarkShowsUntilItsPointReachesTheLineThenGoesBack) {
  GameObject& mark = *PoolingManager::GetObject(Call_Point::kPoolWarningMark, {-3, 8.5f, 0});
  mark.SetActive(true);
  ASSERT_NE(mark.GetComponent<engine::SpriteRenderer>(), nullptr);
  // The mark lives for 3 s: after 2.9 s (174 frames) it must still show, and 0.2 s later, at 3.1
  // s, it must be gone.
  Seconds(2.9f);
  EXPECT_TRUE(mark.activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(mark.activeSelf());
  // Getting the same object back shows that the mark was returned to the pool and not destroyed.
  EXPECT_EQ(PoolingManager::GetObject(Call_Point::kPoolWarningMark), &mark);  // reused
}

}  // namespace
