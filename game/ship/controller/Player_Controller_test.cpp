/*
 * Drives a whole ship in a headless world and checks what the player would notice: shields, zones,
 * locks, deaths, skills, coins, droids and wingmen. Most tests call a controller or ability
 * method, or post an event, then step the clock with Seconds or Frames and read the state.
 * Durations are checked from both sides, just before and just after the expected end. Stage, mode,
 * stock and preference values are shared statics, so tests set what they rely on, and the
 * table-driven ones undo or drain what a case leaves behind.
 */
#include "game/ship/controller/Player_Controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/controller/Player_Physics.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ship/hazards/EMP.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship/wingmen/Drone_AttackGun.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/effects/EffectTemplates.h"

namespace {

// Shortcuts to the parts the controller holds, so that the tests see the same objects the
// controller changes.
class PlayerControllerTest : public ship_testing::ShipTest {
 protected:
  Player_Health& health() { return *controller->playerHealthScript; }
  Player_Physics& contacts() { return *controller->playerPhysicsScript; }
  Player_Ability& ability() { return *controller->playerAbilityScript; }
  // Reads the collider's enabled flag, so it tells whether the ship can be touched even while its
  // object stays active.
  bool HitBoxOn() { return controller->boxPlayer->GetComponent<engine::Collider2D>()->enabled(); }
};

TEST_F(PlayerControllerTest, TheChangeShowsTheFirstShipAndItsGunFires) {
  ASSERT_NE(state().currentPlayer.get(), nullptr);
  EXPECT_EQ(weapon().id, 10001);
  // The controller's current player has to be the shown weapon itself, not merely a ship with the
  // same id.
  EXPECT_EQ(controller->player.get(), &weapon().transform());
  weapon().StartAttack(true);
  EXPECT_TRUE(state().IsAttacking());
}

TEST_F(PlayerControllerTest, AnyOfTheThreeShieldsMakesTheShipInvincibleAndTheOneHitShieldNever) {
  using Shield = void (*)(Player_Controller&, bool);
  // Captureless lambdas convert to the plain function pointer, which lets one table drive four
  // different methods.
  const Shield ship = [](Player_Controller& c, bool up) { c.OnShieldActive(up); };
  const Shield droid101 = [](Player_Controller& c, bool up) { c.OnShieldDroidActive101(up); };
  const Shield droid103 = [](Player_Controller& c, bool up) { c.OnShieldDroidActive103(up); };
  const Shield oneHit = [](Player_Controller& c, bool up) { c.OnShieldOneHitActive(up); };
  // The steps share one controller, so each expectation depends on the shields still up from the
  // steps before. The one-hit shield is raised at step five and stays up, yet droid 103's alone
  // decides the last two results.
  const struct Step {
    Shield shield;
    bool up;
    bool invincible;
  } steps[] = {
      {ship, true, true},       {droid101, true, true}, {ship, false, true},  // droid 101's still holds
      {droid101, false, false}, {oneHit, true, false},  {droid103, true, true}, {droid103, false, false},
  };
  for (const Step& s : steps) {
    s.shield(*controller, s.up);
    EXPECT_EQ(health().Invincible, s.invincible);
    EXPECT_EQ(contacts().activeHitEnemey, !s.invincible) << "ramming enemies hurts them only unshielded";
  }
}

// A ship change with the effect the stage shows for it, and bullets standing near the ship.
class ShipChangeTest : public PlayerControllerTest {
 protected:
  static void SetUpTestSuite() { RegisterEffectTemplates(); }

  // A bullet of `side` standing at `at`, on its side's bullet layer, that counts its revokes.
  class StandingBullet : public Sub_Object, public IBullet {
   public:
    BulletForceType side = BulletForceType::Enemy;
    // A count rather than a flag, since the bullet stays in place after a revoke and may be hit
    // again while the burst lasts.
    int revoked = 0;
    void SetBullet(BulletForceType, engine::Ref<engine::Transform>, engine::LayerMask, float, float, float,
                   BulletCallback, BulletCallback, bool) override {}
    void Revoke() override { ++revoked; }
    BulletForceType GetBulletForce() const override { return side; }
    void SetStaticBullet() override {}
  };
  // The caller owns the bullet and has to destroy it, because a revoke here only counts.
  StandingBullet& PlaceBullet(BulletForceType side, engine::Vector2 at) {
    engine::GameObject& object = engine::GameObject::Create("Bullet");
    object.transform().SetPosition({at.x, at.y, 5});
    object.SetLayer(PhysicsLayers::BulletsOf(side));
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.1f);
    circle.SetIsTrigger(true);
    StandingBullet& bullet = object.AddComponent<StandingBullet>();
    bullet.side = side;
    return bullet;
  }
};

TEST_F(ShipChangeTest, AbilityThirtyThreeClearsEnemyBulletsAroundTheChangeWhileItsBurstShows) {
  // The first pass is the control: without the ability the same bullet at the same place must
  // survive.
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "with ability 33" : "without it");
    GP_Datas::allAbilities() = held ? std::vector<int>{33} : std::vector<int>{};
    const engine::Vector3 ship = controller->parentPlayers->position();
    StandingBullet& enemy = PlaceBullet(BulletForceType::Enemy, {ship.x + 1, ship.y});
    // As near to the ship as the enemy bullet, so only its side can be what spares it.
    StandingBullet& ally = PlaceBullet(BulletForceType::Ally, {ship.x - 1, ship.y});
    // Four units out against one for the near bullet, which puts it outside the cleared circle.
    StandingBullet& far = PlaceBullet(BulletForceType::Enemy, {ship.x + 4, ship.y});
    controller->ChangePlayerTypes(nullptr);
    Seconds(0.6f);
    EXPECT_EQ(enemy.revoked > 0, held);
    EXPECT_EQ(ally.revoked, 0) << "the ship's own bullets stay";
    EXPECT_EQ(far.revoked, 0) << "beyond the burst's reach";
    Seconds(0.5f);  // the burst is over
    // Placed where the first enemy bullet was cleared, 1.1 s after the change: a burst that went
    // on clearing after its effect ended would catch it.
    StandingBullet& later = PlaceBullet(BulletForceType::Enemy, {ship.x + 1, ship.y});
    Seconds(0.2f);
    EXPECT_EQ(later.revoked, 0);
    // Otherwise the bullets of the first pass would still stand around the ship in the second.
    for (StandingBullet* bullet : {&enemy, &ally, &far, &later}) engine::Destroy(&bullet->gameObject());
  }
}

TEST_F(PlayerControllerTest, OverlappingZonesKeepTheShipHiddenUntilItLeavesTheLast) {
  engine::GameObject& a = engine::GameObject::Create("ZoneA");
  engine::GameObject& b = engine::GameObject::Create("ZoneB");
  controller->SetInvisible(&a, true, true);
  // Entering the same zone twice must count once: the single leave of zone A further down has to
  // be enough.
  controller->SetInvisible(&a, true, true);
  controller->SetInvisible(&b, true, false);
  EXPECT_TRUE(health().invisible);
  EXPECT_FALSE(HitBoxOn());
  EXPECT_TRUE(controller->isHealing);

  // Half health leaves room to heal, so the upper limit can't hide a wrong amount.
  Player_Health::CurrentHealth() = Player_Health::StartHealth() / 2;
  const float before = Player_Health::CurrentHealth();
  Seconds(1.05f);  // five heal steps of the one heal routine
  // Zone A was entered twice; a second heal routine would show here as about ten steps instead of
  // five.
  EXPECT_NEAR(Player_Health::CurrentHealth() - before,
              5 * Player_Health::StartHealth() * Player_Controller::kZoneHealShare, 1);

  // The ship left one zone of two, so the hit box must stay off; switching it on at any leave
  // would expose a ship that is still hidden.
  controller->SetInvisible(&a, false, false);
  EXPECT_TRUE(health().invisible) << "still inside zone B";
  EXPECT_FALSE(HitBoxOn());
  controller->SetInvisible(&b, false, false);
  EXPECT_FALSE(health().invisible);
  EXPECT_TRUE(HitBoxOn());
  EXPECT_FALSE(controller->isHealing);
  const float after = Player_Health::CurrentHealth();
  // A routine left running would add about five more steps in this second.
  Seconds(1);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), after) << "the heal ends with the last zone";
}

TEST_F(PlayerControllerTest, AnEmpLockHoldsTheGunThreeSecondsAndASecondHitRestartsThem) {
  weapon().StartAttack(true);
  Observer::EventDispatcher::Instance().PostEvent(EventID::EMPAttack);
  EXPECT_TRUE(state().IsLockAll());
  EXPECT_FALSE(state().IsAttacking());
  // Timeline: hits at 0 s and 2 s. At 4 s the first lock would have run out, at 5 s the second
  // does, and the last checks come at 5.1 s.
  Seconds(2);
  Observer::EventDispatcher::Instance().PostEvent(EventID::EMPAttack);
  Seconds(2);
  EXPECT_TRUE(state().IsLockAll()) << "3 s from the second hit";
  ability().AttackSkill();
  EXPECT_FALSE(ability().SkillRunning()) << "no skill under the lock";
  Seconds(1.1f);
  EXPECT_FALSE(state().IsLockAll());
  // The gun was firing before the lock and takes up again without a new StartAttack.
  EXPECT_TRUE(state().IsAttacking());
}

// Seven seconds after a lock ends, the stages and modes that have mines send the next one.
TEST_F(PlayerControllerTest, TheNextMineComesSevenSecondsAfterTheLockOnlyWhereMinesAreSent) {
  // The level and difficulty rows come in pairs on either side of the limit: level 2 needs
  // difficulty 1, level 1 needs difficulty 2. The branch and arena rows have values that would
  // otherwise send a mine, so the mode or the branch must be what stops it.
  struct Case {
    const char* name;
    PlayMode mode;
    bool branch;
    int level, difficulty;
    bool sendsMine;
  } const cases[] = {
      {"X missions, difficulty 1", PlayMode::Normal, false, 2, 1, true},
      {"X missions, difficulty 0", PlayMode::Normal, false, 2, 0, false},
      {"S missions, difficulty 2", PlayMode::Normal, false, 1, 2, true},
      {"S missions, difficulty 1", PlayMode::Normal, false, 1, 1, false},
      {"a branch stage", PlayMode::Normal, true, 2, 2, false},
      {"survival", PlayMode::Survival, false, 0, 0, true},
      {"arena", PlayMode::Arena, false, 2, 2, false},
  };
  // Counts first, then returns the mines to the pool, so each call reports only what has appeared
  // since the one before and the next case starts with an empty field.
  const auto minesOnField = [this] {
    const int mines = Flying(EMP::kPoolId);
    for (EMP* mine : headless.world.FindObjectsOfType<EMP>())
      if (mine->gameObject().activeInHierarchy()) PoolingManager::PoolObject(&mine->gameObject());
    return mines;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything the choice depends on is set before the lock event starts the wait.
    GameMode::playMode() = c.mode;
    Stage_Datas::IsBranch() = c.branch;
    Stage_Datas::LevelCurrent() = c.level;
    Stage_Datas::ModeCurrent() = c.difficulty;
    Observer::EventDispatcher::Instance().PostEvent(EventID::EMPAttack);
    // Three seconds of lock and 6.9 of waiting stop just short of the ten second mark; the next
    // 0.2 s cross it.
    Seconds(3 + 6.9f);
    EXPECT_EQ(minesOnField(), 0);
    Seconds(0.2f);
    EXPECT_EQ(minesOnField(), c.sendsMine ? 1 : 0);
  }
  // The flag is static and outlives the test, so it is left cleared for those that follow.
  Stage_Datas::IsBranch() = false;
}

// An extra life brings the ship back at 1 point and heals it back in about 2 s: to half its
// health after freezing the game until no finger is down, or at once to full in a match.
TEST_F(PlayerControllerTest, AnExtraLifeHealsBackToHalfAfterTheFreezeOrToFullInAMatch) {
  // The time scale is 0 right after the extra life in normal play; this field holds the slower
  // pace that follows once no finger is down.
  struct Case {
    PlayMode mode;
    float timeScale;  // while healing back
    float healedShare;
  } const cases[] = {{PlayMode::Normal, 0.05f, 0.5f}, {PlayMode::PVP, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameMode::playMode() = c.mode;
    Player_Health::CurrentHealth() = 0;
    controller->OnExtralife();
    // The tolerance of 1% of full health is for the match, where healing has already begun by the
    // time this is read.
    EXPECT_NEAR(Player_Health::CurrentHealth(), 1,
                Player_Health::StartHealth() * 0.01f);  // a match heals from this frame
    EXPECT_TRUE(health().Invincible);
    EXPECT_FALSE(HitBoxOn());
    // Only normal play freezes; a match runs on at full speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.mode == PlayMode::PVP ? 1.f : 0.f);
    Frames(2);  // no finger is down
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
    // Game time passes at the time scale, so at 0.05 one game second takes 1 / 0.05 = 20 seconds
    // of stepping. Half way means a quarter of full health in normal play and half of it in a
    // match.
    Seconds(1 / c.timeScale);  // one second of game time: about half way
    EXPECT_NEAR(Player_Health::CurrentHealth(), Player_Health::StartHealth() * c.healedShare / 2,
                Player_Health::StartHealth() * 0.03f);
    // Brings the total to 2.1 game seconds, just past the end of the heal.
    Seconds(1.1f / c.timeScale);
    EXPECT_NEAR(Player_Health::CurrentHealth(), Player_Health::StartHealth() * c.healedShare,
                Player_Health::StartHealth() * 0.02f);
    // Back to normal speed first, or the wait below would cover only a twentieth of its game time
    // after the slow case.
    engine::Time::SetTimeScale(1);
    Seconds(Player_Get_Datas::TimeResetInvincible + 0.1f);
    EXPECT_FALSE(health().Invincible);
  }
}

// The shockwaves that shields leave: droid 101's when its shield ends (only with its clearing
// stat, stronger by the stat's value), and the one-hit shield's when it breaks.
TEST_F(PlayerControllerTest, ShieldsLeaveAClearingShockwaveOfTheirStrengthWhenTheyEnd) {
  // Gives back the strength of each active shockwave and pools it, so a second call sees only
  // newer ones. The strength is read before pooling, while the object is still in use.
  const auto shockwaves = [this] {
    std::vector<float> damages;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>()) {
      if (pooled->id != Energy_Shockwave::kPoolId || !pooled->gameObject().activeInHierarchy()) continue;
      damages.push_back(pooled->gameObject().GetComponentInChildren<Energy_Shockwave>(true)->damageClear);
      PoolingManager::PoolObject(&pooled->gameObject());
    }
    return damages;
  };
  // Drains whatever the setup left, so that the checks below count only shockwaves of this test.
  shockwaves();
  ability().ActiveShieldDroid101(2);
  // The calls come at 0 s and 1.5 s, two seconds each. At 3 s the first would be over; the second
  // ends at 3.5 s and is checked at 3.6 s.
  Seconds(1.5f);
  ability().ActiveShieldDroid101(2);  // the second call restarts the time
  Seconds(1.5f);
  EXPECT_TRUE(health().Invincible) << "2 s from the second call";
  Seconds(0.6f);
  EXPECT_FALSE(health().Invincible);
  EXPECT_TRUE(shockwaves().empty()) << "no clearing stat, no shockwave";

  Board_Items::SetStatPoints(101, 4, 2);
  ability().ActiveShieldDroid101(1);
  Seconds(1.1f);
  // The stat works as a percentage on top of 16000: an amount of 25 would give 1.25 × 16000 =
  // 20000. Comparing whole vectors also proves that there is exactly one shockwave.
  EXPECT_EQ(shockwaves(), (std::vector<float>{(Board_Items::GetStatAmount(101, 4) / 100 + 1) * 16000}));
  // With an amount of 0 the comparison above would pass on the plain 16000 and prove nothing about
  // the stat.
  ASSERT_GT(Board_Items::GetStatAmount(101, 4), 0);

  ability().DestroyShieldOneHit();
  // The strength is fixed here: the droid stat set above must not raise it.
  EXPECT_EQ(shockwaves(), (std::vector<float>{30000}));
}

// The mine homes on the ship and its touch is what locks it; it is gone with the touch.
TEST_F(PlayerControllerTest, AnEmpMineHomesOnTheShipAndItsTouchLocksIt) {
  // Starts at full health, so that any damage from the touch would show in the last check.
  Player_Health::CurrentHealth() = Player_Health::StartHealth();
  const engine::Vector3 ship = root->transform().position();
  engine::GameObject* mine = PoolingManager::GetObject(EMP::kPoolId, ship + engine::Vector3{0, 3, 0});
  ASSERT_NE(mine, nullptr);
  mine->SetActive(true);
  // At 2 units a second the mine covers about 1 of its 3 units in the first half second, and can
  // cover 4 within the two seconds tested, enough to reach the ship.
  mine->GetComponent<EMP>()->speed = 2;
  Seconds(0.5f);
  EXPECT_FALSE(state().IsLockAll());
  EXPECT_LT(mine->transform().position().y, ship.y + 2.5f) << "it homes on the ship";
  Seconds(1.5f);
  EXPECT_TRUE(state().IsLockAll());
  EXPECT_FALSE(mine->activeSelf()) << "back in the pool";
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), Player_Health::StartHealth()) << "its hit does no damage";
}

TEST_F(PlayerControllerTest, DeathHidesTheShipAndTheReviveBringsItBackInvincibleForThreeSeconds) {
  controller->OnDie();
  EXPECT_FALSE(weapon().gameObject().activeSelf());
  EXPECT_FALSE(HitBoxOn());
  EXPECT_FALSE(contacts().activeHitEnemey);

  // The event carries the ship's own object, the one that death switched off, and it must be
  // active again at once.
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnReborn, &weapon().gameObject());
  EXPECT_TRUE(weapon().gameObject().activeSelf());
  EXPECT_TRUE(health().isAlive);
  EXPECT_TRUE(health().Invincible);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), Player_Health::StartHealth());
  // Alive and at full health, yet still untouchable: the hit box and the ramming come back only
  // when the invincibility ends.
  EXPECT_FALSE(HitBoxOn());
  Seconds(Player_Get_Datas::TimeResetInvincible - 0.1f);
  EXPECT_TRUE(health().Invincible);
  Seconds(0.2f);
  EXPECT_FALSE(health().Invincible);
  EXPECT_TRUE(HitBoxOn());
  EXPECT_TRUE(contacts().activeHitEnemey);
}

TEST(ShipCoins, ACoinIsWorthMoreOnLaterStagesAndLessTheMoreTheRunHasCollected) {
  // The rows pin each branch of the formula. Results are cut, not rounded: the big coin past 4300
  // gives 15 / 6 × 6 × 0.86 = 12.9 and pays 12. Tech lab 20 gives (20 - 14) / 3 + 1 = 3, so the
  // first cut moves to 7500 and 5501 coins still pay the full 20.
  const struct {
    const char* name;
    bool big;
    int stage, techLab, coinsSoFar;
    float deviceBonus;
    int worth;
  } cases[] = {
      {"a small coin on the first stage", false, 0, 0, 0, 0, 20},
      {"a big coin on the first stage", true, 0, 0, 0, 0, 77},
      {"a small coin on stage 100 at its top value", false, 100, 0, 0, 0, 111},
      {"a big coin on stage 100 at its top value", true, 100, 0, 0, 0, 210},
      {"a small coin past 2500", false, 0, 0, 2501, 0, 10},
      {"a small coin past 3300", false, 0, 0, 3301, 0, 6},
      {"a big coin past 3300", true, 0, 0, 3301, 0, 19},
      {"a big coin past 4300", true, 0, 0, 4301, 0, 12},
      {"a small coin past 5500", false, 0, 0, 5501, 0, 5},
      {"a small coin past 5500 from stage 41", false, 41, 0, 5501, 0, 6},
      {"a high tech lab raises the thresholds", false, 0, 20, 5501, 0, 20},
      {"the devices' coin bonus", false, 0, 0, 0, 0.5f, 30},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Player_Controller::CoinValue(c.big, c.stage, c.techLab, c.coinsSoFar, c.deviceBonus), c.worth) << c.name;
}

TEST_F(PlayerControllerTest, AReviveBoughtOneHitShieldIsArmedWhenTheInvulnerabilityEndsAndTakenFromStock) {
  // Both cases start with three in stock; only the bought shield may cost one.
  const struct {
    const char* name;
    int freeItem;  // today's free start item
    int stockAfter;
  } cases[] = {
      {"a bought shield", -1, 2},
      {"today's free shield", GP_Datas::kItemShield, 3},
  };
  controller->Startup();  // play starts without the shield
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Panel_Items::SetIndexItemFree(c.freeItem);
    Stage_Datas::SetItemCount(GP_Datas::kItemShield, 3);
    // Marks the shield as chosen for the revive; the mark has to be set before the revive that
    // uses it.
    GP_Datas::listRebornUseItems()[GP_Datas::kItemShield] = true;
    controller->OnDie();
    Observer::EventDispatcher::Instance().PostEvent(EventID::OnReborn, &weapon().gameObject());
    EXPECT_FALSE(health().HasShieldOneHit) << "not while invulnerable";
    Seconds(Player_Get_Datas::TimeResetInvincible + 0.1f);
    EXPECT_TRUE(health().HasShieldOneHit);
    // The mark is used up, so the next revive doesn't arm a shield nobody chose.
    EXPECT_FALSE(GP_Datas::listRebornUseItems()[GP_Datas::kItemShield]);
    EXPECT_EQ(Stage_Datas::GetItemCount(GP_Datas::kItemShield), c.stockAfter);
    // Takes the shield off by hand, or the second case would begin with the first one's shield.
    health().HasShieldOneHit = false;
  }
}

TEST_F(PlayerControllerTest, TheSecretWeaponLastsItsLengthAndASkillStoppedMidwayStillEndsCleanly) {
  weapon().StartAttack(true);
  ability().AttackSkill();
  ASSERT_NE(ability().playerAbilityObject.get(), nullptr);
  EXPECT_TRUE(ability().playerAbilityObject->activeSelf());
  EXPECT_TRUE(state().skillActived);
  EXPECT_FALSE(state().IsAttacking()) << "the gun rests while the beams fire";
  EXPECT_TRUE(health().Invincible);
  // Read from the ship's data rather than written here, so the test follows a change of the
  // length.
  const float length = Player_Get_Datas::GetSecretWeaponDuration();
  Seconds(length - 0.1f);
  EXPECT_TRUE(state().skillActived);
  Seconds(0.2f);
  EXPECT_FALSE(state().skillActived);
  EXPECT_FALSE(ability().playerAbilityObject->activeSelf());
  EXPECT_TRUE(state().IsAttacking());
  EXPECT_FALSE(health().Invincible);

  // A skill whose routine was stopped: the next one first runs its end steps.
  ability().AttackSkill();
  // Kills the routine that would have paused, waited and cleaned up, as an interruption midway
  // would.
  ability().StopAllRoutines();
  Seconds(length + 0.5f);
  EXPECT_TRUE(state().skillActived) << "nothing ended the stopped skill yet";
  // This call has to finish the stopped skill before starting its own, or the paused gun and the
  // shield of the first would never be undone.
  ability().AttackSkill();
  Seconds(length + 0.1f);
  EXPECT_FALSE(state().skillActived);
  EXPECT_TRUE(state().IsAttacking()) << "the gun never stays paused";
  EXPECT_FALSE(health().Invincible);
}

TEST_F(PlayerControllerTest, DroneSkillsFireForTheirLengthAndTheWeaponPausesOnlyForTheShipsStreams) {
  // Drone 20003 counts its steps (the length over its interval), each a whole number of frames.
  constexpr float kCountedSteps = 127 * 4 / 60.f;
  // The rows pair drones with ranks because rank can change both the bullet and the length: 20001
  // runs 5 s at rank 2 but 7 s at rank 4. The counted length is 127 steps of 4 frames at 60 frames
  // a second, about 8.47 s.
  struct Case {
    int drone, rank;
    bool pausesWeapon;
    int bullet;         // a pool id the skill fires or shows
    float seconds;      // how long it runs
    bool held = false;  // its one object goes back to the pool at the end
  } cases[] = {
      {20001, 2, true, 80053, 5},        {20001, 4, true, 80087, 7},         {20003, 3, false, 80018, kCountedSteps},
      {20005, 2, true, 86002, 6},        {20010, 5, false, 86016, 8},        {20011, 3, true, 86019, 9},
      {20007, 2, false, 99006, 6, true}, {20012, 4, false, 99015, 12, true}, {20009, 3, false, 99012, 7},
      {20002, 2, false, 99001, 5, true}, {20002, 4, false, 80107, 6},        {20004, 3, false, 99004, 7}};
  PlayerPreferences::SetInt("FIRST_USE_DRONESKILL", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drone);
    // Unlock and rank are stored under keys built from the drone's id, so they are written before
    // the drone is put in slot 1 and its skill is fired.
    PlayerPreferences::SetInt("DroneUnlocked" + std::to_string(c.drone), 1);
    PlayerPreferences::SetInt("DroneRank" + std::to_string(c.drone), c.rank);
    Drone_Saved_Datas::SetDroneUsed(1, c.drone);
    weapon().StartAttack(true);
    ability().AttackDroneSkill(1);
    Frames(2);
    EXPECT_TRUE(health().Invincible) << "the skill's shield";
    EXPECT_EQ(state().IsAttacking(), !c.pausesWeapon);
    EXPECT_GT(Flying(c.bullet), 0);
    // Checked about 0.2 s before the end and again about 0.2 s after it, which leaves room for the
    // frames already run.
    Seconds(c.seconds - 0.2f);
    EXPECT_TRUE(ability().SkillRunning());
    Seconds(0.4f);
    EXPECT_FALSE(ability().SkillRunning());
    EXPECT_FALSE(health().Invincible);
    EXPECT_TRUE(state().IsAttacking());
    EXPECT_FALSE(state().skillActived);
    // Only a held object must be gone at once; bullets fired late in a skill may still be flying.
    if (c.held) {
      EXPECT_EQ(Flying(c.bullet), 0);
    }
  }

  // A drone skill over the secret weapon ends the beams first; an empty slot starts nothing.
  ability().AttackSkill();
  // Slot 1 still holds the last row's drone, 20004.
  ability().AttackDroneSkill(1);
  EXPECT_FALSE(ability().playerAbilityObject->activeSelf());
  Drone_Saved_Datas::SetDroneUsed(0, 0);
  // Longer than that drone's 7 s, so the skill is over and the last check can only see what the
  // empty slot started.
  Seconds(10);
  ability().AttackDroneSkill(0);
  EXPECT_FALSE(ability().SkillRunning());
}

// A droid-call pick-up brings its droid up from below; it fights the enemy on the field for
// its time-out, then leaves and is back in the pool.
TEST_F(PlayerControllerTest, ACalledDroidFightsTheEnemyOnTheFieldThenGoesBackToThePool) {
  auto& enemy = engine::GameObject::Create("Enemy");
  enemy.transform().SetPosition({0, 3, 0});
  // The probe records the hits it takes, which is how the test knows that a droid fought.
  auto& target = enemy.AddComponent<combat_testing::DamageProbe>(1e9f);
  // The collider sits on a child object in the hit-box layer and points back to the enemy's root,
  // so a hit on the box can be traced to the probe.
  auto& box = engine::GameObject::Create("HitBox", &enemy.transform());
  box.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.SetSize({1.5f, 1.5f});
  collider.SetIsTrigger(true);
  box.AddComponent<Obj_Collider>().rootTransform = &enemy.transform();
  // Names the hit-box layer as the enemy layer in the stage data, to match the layer given to the
  // box above.
  GP_Datas::Instance().enemyLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
  for (int index = 1; index <= 3; ++index) {
    const int droid = 100 + index;
    SCOPED_TRACE(droid);
    // Each droid has to land hits of its own; those of the one before would pass the check for it.
    target.hits.clear();
    // The item argument isn't used by the controller, so any object will do. Index 1 to 3 becomes
    // droid 101 to 103.
    controller->OnCallDroid(index, enemy);
    Frames(1);
    EXPECT_EQ(Flying(droid), 1) << "called";
    // Stops one second before the time-out; the eight seconds after the check leave about seven
    // for flying off and returning to the pool.
    Seconds(Droid_Data_Balance::GetDroidTimeOut(droid) - 1);
    EXPECT_FALSE(target.hits.empty()) << "it fought";
    Seconds(8);
    EXPECT_EQ(Flying(droid), 0) << "gone after its time-out";
  }
}

// Kind 12's short shots split in three where they end; kind 8's rockets explode even when
// they expire.
TEST_F(PlayerControllerTest, AWingmansShortShotsSplitInThreeAndItsRocketsExplodeWhenTheyExpire) {
  engine::GameObject& drone = *engine::Instantiate(*engine::Resources::Load(ShipTemplates::DronePath(20012)));
  drone.transform().SetPosition({0, -4, 0});
  auto& gun = *drone.GetComponent<Drone_AttackGun>();
  // One frame for the new wingman to start before it is told to fire.
  Frames(1);
  gun.StartAttack();
  Frames(2);
  const int bullet = gun.gun.idBlt;
  EXPECT_EQ(Flying(bullet), 2) << "one short shot a barrel";
  Seconds(0.3f);
  // The two shots have ended and three new ones fly for each: 2 × 3 = 6, from the same pool as the
  // originals.
  EXPECT_EQ(Flying(bullet), 6) << "each split in three";
  gun.StopAttack();

  engine::GameObject& rocketeer = *engine::Instantiate(*engine::Resources::Load(ShipTemplates::DronePath(20008)));
  auto& rockets = *rocketeer.GetComponent<Drone_AttackGun>();
  // Gives the rockets an explosion whose pool the test can count; it is set before any rocket is
  // fired.
  rockets.idDestroyEfx = Player_Health::kPoolExplosion;
  Frames(1);
  rockets.StartAttack();
  Frames(2);
  // Stops after the first shots, so that the wait below is about rockets already in flight.
  rockets.StopAttack();
  // Without a rocket in the air the loop below would have nothing to wait for.
  ASSERT_GT(Flying(rockets.gun.idBlt), 0);
  bool exploded = false;
  // Looks every frame because an explosion may be back in its pool before a single late check. The
  // limit is the lifetime plus 0.2 s at 60 frames a second: a lifetime of 2 allows about 132
  // frames.
  for (int frame = 0; frame < static_cast<int>((rockets.lifetime + 0.2f) * 60) && !exploded; ++frame) {
    Frames(1);
    exploded = Flying(Player_Health::kPoolExplosion) > 0;
  }
  EXPECT_TRUE(exploded) << "a rocket that hits nothing still explodes where it ends";
}

}  // namespace
