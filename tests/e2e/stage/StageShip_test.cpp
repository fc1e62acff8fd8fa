// The ship subsystem's own ship in the first campaign stage: it comes in with its gun, a
// finger steers it, enemy hits wear its health down, a last hit destroys it, the revive brings
// it back invincible for a while, its secret weapon fires its beams for the skill's length and
// a drone skill its stream. Its two wingman drones fly into their slots and fight beside it. A screenshot shows the
// ship, its drones and their bullets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/PooledBullets.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ship/wingmen/Drone_Attack.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/StageFixture_test.h"
#include "tests/e2e/stage/StagePicture_test.h"

namespace stage_e2e {
namespace {

using engine::Vector2;

constexpr int kSeed = 7;
constexpr int kStarterShip = 10001;
constexpr int kDrones[] = {20001, 20002};
constexpr int kDroneStream = 80053;  // the first drone's skill at rank 2

Vector2 Flat(const engine::Transform& t) { return {t.position().x, t.position().y}; }

class ShipInStage : public StageTest {
 protected:
  ShipInStage() : StageTest(StageShip::Real) {
    engine::Random::Global().Seed(kSeed);
    PlayerPreferences::SetInt("TUTORIAL", 6);  // past the first-run tutorial
    Stage_Datas::StageCurrent() = 0;
    Drone_Saved_Datas::SetDroneUsed(0, kDrones[0]);
    Drone_Saved_Datas::SetDroneUsed(1, kDrones[1]);
    PlayerPreferences::SetInt("DroneUnlocked" + std::to_string(kDrones[1]), 1);
  }

  Sub_Player& adapter() { return *ship().gameObject().GetComponent<Sub_Player>(); }
  Player_Ingame& state() { return *Player_Ingame::Of(&ship()); }
  engine::GameObject& hitBox() { return ship().Find("BoxPlayer")->gameObject(); }
  // An enemy bullet's hit on the ship's hit box, through its adapter.
  bool Hit(float damage) {
    Damager shot(damage);
    return Obj_Collider::Damage(&hitBox(), shot);
  }
  // The bullets of one pool id flying now.
  int Flying(int poolId) {
    int flying = 0;
    for (ObjectPool* pooled : world().FindObjectsOfType<ObjectPool>())
      flying += pooled->id == poolId && pooled->gameObject().activeInHierarchy();
    return flying;
  }
  // The ship weapon's bullets flying now, whichever ship's weapon fires them.
  int ShipBullets() {
    int flying = 0;
    for (ObjectPool* pooled : world().FindObjectsOfType<ObjectPool>()) {
      const PooledBullet* row = FindPooledBullet(pooled->id);
      flying += row && row->side == BulletForceType::Ally && pooled->gameObject().activeInHierarchy();
    }
    return flying;
  }
  Drone_Attack* Wingman(int slot) {
    engine::Transform* anchor = ship().Find("Drones/Slot" + std::to_string(slot));
    return anchor ? anchor->gameObject().GetComponentInChildren<Drone_Attack>() : nullptr;
  }

  StagePicture picture;
};

TEST_F(ShipInStage, FliesFiresTakesHitsDiesRevivesAndUsesItsSkills) {
  LoadStage();
  StartPlay();
  ASSERT_NE(ship().gameObject().GetComponent<Sub_Player>(), nullptr) << "the stage has the real ship";
  ASSERT_NE(state().currentPlayer.get(), nullptr);
  EXPECT_EQ(state().currentPlayer->id, kStarterShip) << "the starter ship is shown";

  // Steering: a finger on the ship drags it to the right and down; time runs while it is held.
  const Vector2 start = Flat(ship());
  Press(start);
  Frames(2);
  MoveTo(start + Vector2{2.5f, -1.5f});
  Seconds(1);
  EXPECT_GT(Flat(ship()).x, start.x + 2) << "the ship follows the finger";
  EXPECT_LT(Flat(ship()).y, start.y - 1);
  EXPECT_GT(ShipBullets(), 0) << "the gun fires while the ship flies";
  for (int slot = 0; slot < 2; ++slot) {
    Drone_Attack* wingman = Wingman(slot);
    ASSERT_NE(wingman, nullptr) << "slot " << slot;
    EXPECT_EQ(wingman->id, kDrones[slot]);
    EXPECT_TRUE(wingman->isAttack) << "flown into its slot";
    EXPECT_LT(wingman->transform().localPosition().magnitude(), 1e-3f);
  }

  // Hits wear the shared health down; the adapter reports it.
  const float full = adapter().GetStartHealth();
  EXPECT_FLOAT_EQ(full, Player_Get_Datas::GetStartHp());
  ASSERT_TRUE(Hit(full / 4));
  EXPECT_FLOAT_EQ(adapter().GetCurrentHealth(), full - std::trunc(full / 4));
  EXPECT_TRUE(adapter().IsAlive());

  // The last hit destroys it: hidden, no hit box, and the stage pauses for the revive.
  Record(EventID::OnPlayerDie);
  ASSERT_TRUE(Hit(full));
  EXPECT_FALSE(adapter().IsAlive());
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_FALSE(state().currentPlayer->gameObject().activeSelf());
  EXPECT_FALSE(hitBox().GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);

  // The revive brings the same ship back at full health, invincible for a while.
  Seconds(2.1f);
  Post(EventID::OnPreReborn, kStarterShip);
  Frames(2);
  Release();  // after a revive, control waits for the next press
  Frames(1);
  Press(Flat(ship()));
  Frames(1);
  EXPECT_TRUE(adapter().IsAlive());
  EXPECT_TRUE(state().currentPlayer->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(adapter().GetCurrentHealth(), full);
  Hit(full);
  EXPECT_FLOAT_EQ(adapter().GetCurrentHealth(), full) << "invincible just after the revive";
  Seconds(Player_Get_Datas::TimeResetInvincible + 0.5f);
  EXPECT_TRUE(hitBox().GetComponent<engine::Collider2D>()->enabled());
  Hit(full / 10);
  EXPECT_LT(adapter().GetCurrentHealth(), full) << "hits count again once the revive's grace is over";

  // The secret weapon: beams out, the gun paused and the ship shielded for the skill's length.
  Player_Ability& ability = *ship().gameObject().GetComponent<Player_Ability>();
  adapter().UsePlayerSkill();
  ASSERT_NE(ability.playerAbilityObject.get(), nullptr);
  EXPECT_TRUE(ability.playerAbilityObject->activeSelf());
  EXPECT_TRUE(state().skillActived);
  const float health = adapter().GetCurrentHealth();
  Hit(full / 10);
  EXPECT_FLOAT_EQ(adapter().GetCurrentHealth(), health) << "the skill's shield holds";

  Seconds(Player_Get_Datas::GetSecretWeaponDuration() + 0.2f);
  EXPECT_FALSE(ability.playerAbilityObject->activeSelf());
  EXPECT_FALSE(state().skillActived);
  Seconds(0.5f);
  EXPECT_GT(ShipBullets(), 0) << "the gun fires again after the skill";

  // The first drone's skill: a stream of bullets from the ship for the skill's length.
  Seconds(2);
  adapter().UseDroneSkill(0);
  Seconds(1);
  EXPECT_TRUE(ability.SkillRunning());
  EXPECT_GT(Flying(kDroneStream), 0) << "the drone skill's stream flies";

  // The picture: the ship, its drones and the bullets.

  const std::filesystem::path path = picture.shots.path() / "stage_ship.png";
  const engine::Image shot = picture.Shoot(world(), path);
  ASSERT_GT(shot.width, 0);
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  const engine::Image bare = [&] {
    std::vector<engine::SpriteRenderer*> body{
        state().currentPlayer->gameObject().GetComponent<engine::SpriteRenderer>()};
    StagePicture::Show(body, false);
    engine::Image image = picture.Shoot(world());
    StagePicture::Show(body, true);
    return image;
  }();
  const Vector2 wing = Flat(ship()) + Vector2{0.55f, -0.45f};  // beside the super power's glow
  EXPECT_GT(Difference(StagePicture::PixelAt(shot, wing), StagePicture::PixelAt(bare, wing)), kDrawn)
      << "the ship is drawn";
}

}  // namespace
}  // namespace stage_e2e
