// Bullets in the Game scene: the scene flies each side's pooled bullets on their own layer
// under the stage's collision matrix, and a healing pick-up turns the enemies' bullets on the
// field into coins while the ship's fly on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/BurstGold.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

using L = PhysicsLayers;

constexpr int kEnemyBullet = 80020, kShipBullet = 80001;

class StageEnemyBullets : public StageTest {
 protected:
  // A pooled bullet of `id` standing at `at` for the whole test.
  engine::GameObject& Standing(int id, BulletForceType side, engine::Vector2 at) {
    engine::GameObject* go = PoolingManager::GetObject(id);
    EXPECT_NE(go, nullptr) << id;
    go->transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
    go->GetComponent<IBullet>()->SetBullet(side, nullptr, 0, 0, 30, 0, nullptr, nullptr, false);
    go->SetActive(true);
    return *go;
  }
};

TEST_F(StageEnemyBullets, AHealingPickUpTurnsTheEnemiesPooledBulletsIntoCoins) {
  PlayerPreferences::SetInt("TUTORIAL", 6);
  PlayerPreferences::SetInt("DROPITEMS_POINTS3_4", 1);  // the upgrade that turns bullets into coins
  LoadStage();
  StartPlay();
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(L::enemyBullets, L::enemyBullets));

  engine::GameObject& enemy = Standing(kEnemyBullet, BulletForceType::Enemy, {1, 3});
  engine::GameObject& ship = Standing(kShipBullet, BulletForceType::Ally, {-1, 3});
  EXPECT_EQ(enemy.layer(), L::enemyBullets);
  EXPECT_EQ(ship.layer(), L::shipBullets);
  Frames(1);

  Record(EventID::BusrtGolds);
  Post(EventID::OnGetItemHp, engine::Vector3{0, -6, GameLayer::layerItem});
  EXPECT_FALSE(enemy.activeSelf()) << "the enemy bullet is back in the pool";
  EXPECT_TRUE(ship.activeSelf()) << "the ship's bullet flies on";
  const bool burstFromIt = std::any_of(recorded.begin(), recorded.end(), [&](const PostedEvent& e) {
    return e.id == EventID::BusrtGolds && PayloadOf(e, EventID::BusrtGolds).parent.get() == &enemy.transform();
  });
  EXPECT_TRUE(burstFromIt) << "coins spill where the enemy bullet was";
}

}  // namespace
}  // namespace stage_e2e
