/*
 * Runs the weapon base in a headless engine, with a probe that counts volleys and deals fixed
 * damage, so that timing and hit rules can be checked by exact numbers. Each test builds its ship
 * through MakeWeapon, which also sets the fixture's ingame pointer, then lets time pass with
 * Frames or Seconds. The tests cover creation, invisibility, super power, the firing cycle, hits,
 * the kill bonus and execution. Several of them change shared hooks or preferences, so the order
 * of steps within a test matters.
 */
#include "game/ship_weapons/core/Player_Attack.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/StandardWeapon.h"
#include "game/ship_weapons/core/WeaponTesting_test.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"

namespace {

// Counts the cycle's shots; its wing damage is a fixed 100, its main cannon 1000.
class ProbeWeapon : public StandardWeapon {
 public:
  int mainCannon = 0, superVolleys = 0, normalVolleys = 0, resumes = 0, resets = 0;
  // Selects whether the cycle runs on frames or physics steps; one test switches it after
  // creation, before the attack starts.
  Step step = Step::Frame;

  float GetWingCannonDamage() override { return 100; }
  float GetWingCannonMaxPowerDamage() override { return 200; }
  float GetMainCannonDamage() override { return 1000; }
  void ResumeAttack() override { ++resumes; }
  void LevelUp() override {}
  void OnResetSuperPowerUp() override { ++resets; }

 protected:
  Step StepKind() const override { return step; }
  // One shot per StartAttack(true), as with the catalogue's endless period.
  void MainCannonShoot() override {
    // The probe has to keep this time guard itself, as the cycle may call it again and again.
    if (Now() < timeToShotMainCannon) return;
    timeToShotMainCannon = Now() + MainCannonPeriod();
    ++mainCannon;
  }
  void SuperVolley() override { ++superVolleys; }
  void NormalVolley() override { ++normalVolleys; }
};

// Notes that the clearing shockwave came out of the pool.
class ShockwaveProbe : public Sub_Object {
 public:
  // Static, so it outlives a single test; a test that reads it must clear it first.
  static inline bool seen = false;
  void OnEnable() override { seen = true; }
};

class WeaponTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The template carries pool id 90024, which lets the default clearingShockwave find it through
    // PoolingManager.
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Fx_90024", [](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = 90024;
      root.AddComponent<ShockwaveProbe>();
    });
  }
  void SetUp() override {
    // Play mode and game state are shared values, so they are set again before each test.
    GameMode::playMode() = PlayMode::Normal;
    GP_States::gameState() = GameState::Playing;
    engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
  }

  ProbeWeapon& MakeWeapon(int id = 10001) { return weapon_testing::MakeWeapon<ProbeWeapon>(id, ingame); }
  void Frames(int n) { headless.Frames(n); }
  // Converts to whole frames at 60 per second, rounding to the nearest: 1.05 s becomes 63 frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  engine::testing::HeadlessEngine headless;
  Player_Ingame* ingame = nullptr;
};

TEST_F(WeaponTest, CreationReadsTheRankAndTheFlags) {
  // The four ships cover the ways to a rank: a stored 1 is lifted to 2, a stored 4 is kept, a
  // locked ship without a trial rank goes from 0 to 2, and a trial rank of 6 is used as it is.
  PlayerPreferences::SetInt("PLAYER_RANK10001", 1);
  PlayerPreferences::SetInt("PLAYER_RANK10002", 4);
  PlayerPreferences::SetInt("PlayerUnlocked10003", 0);
  PlayerPreferences::SetInt("TRIAL_RANK_10004", 6);
  struct Case {
    int id, rank;
  } const cases[] = {{10001, 2}, {10002, 4}, {10003, 2}, {10004, 6}};
  for (const Case& c : cases) EXPECT_EQ(MakeWeapon(c.id).rank, c.rank) << c.id;

  // The flags are read on creation only, so a new weapon is made after the stored points and the
  // ability hook change.
  EXPECT_FALSE(MakeWeapon().maincannonActived);
  PlayerPreferences::SetInt("PlayerStatPoints1", 1);
  Player_Get_Datas::abilityCount() = [](int ability) { return ability == 17 ? 1 : 0; };
  ProbeWeapon& armed = MakeWeapon();
  EXPECT_TRUE(armed.maincannonActived);
  EXPECT_TRUE(armed.isAddPowerWhenKill);
  // Takes the ability away again, so weapons made later do not earn the kill bonus.
  Player_Get_Datas::abilityCount() = [](int) { return 0; };

  // A try-out in the stage scene plays rank 2 whatever is stored.
  engine::SceneManager::Define(2, "Game", [] {});
  headless.world.scenes().LoadScene("Game");
  // The pool made in SetUp belonged to the scene before, so the loaded one gets its own.
  engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
  GameMode::playMode() = PlayMode::TryPlayer;
  // Ship 10002 has rank 4 stored above, so a 2 can only come from the try-out rule.
  EXPECT_EQ(MakeWeapon(10002).rank, 2);
  GameMode::playMode() = PlayMode::Normal;
}

TEST_F(WeaponTest, InvisibilityAtTheTopRanksAtMostOncePerTenSeconds) {
  bool& shockwave = ShockwaveProbe::seen;
  shockwave = false;
  ProbeWeapon& weapon = MakeWeapon();
  auto& shield = engine::GameObject::Create("Shield");
  shield.SetActive(false);
  ingame->invisibleShield = shield;

  // One below the first rank that may turn invisible, so the call is refused and no timer starts.
  weapon.rank = 4;
  EXPECT_FALSE(weapon.SetInvisible());
  EXPECT_FALSE(weapon.IsInvisible());

  weapon.rank = 5;
  EXPECT_TRUE(weapon.SetInvisible());
  EXPECT_TRUE(weapon.IsInvisible());
  EXPECT_TRUE(shield.activeSelf());
  // A little over the 2 s, which leaves the routine some frames to notice the end and drop the
  // shield.
  Seconds(2.2f);
  EXPECT_FALSE(weapon.IsInvisible());
  EXPECT_FALSE(shield.activeSelf());
  // At rank 5 the effect ends without a shockwave; only the second round, at rank 6, may release
  // one.
  EXPECT_FALSE(shockwave);
  Seconds(6.8f);  // 9 s after the start
  EXPECT_FALSE(weapon.SetInvisible());
  // Brings the time since the first start to about 10.05 s, just past the wait.
  Seconds(1.05f);
  weapon.rank = 6;
  EXPECT_TRUE(weapon.SetInvisible());
  Seconds(2.2f);
  EXPECT_TRUE(shockwave);
}

TEST_F(WeaponTest, SuperPowerStacksAndEndsThroughTheCycle) {
  ProbeWeapon& weapon = MakeWeapon();
  weapon.StartAttack(false);
  weapon.SuperPowerUp();
  // Of the 6 s of super power 2 are left, and the second power-up adds another 6.
  Seconds(4);
  weapon.SuperPowerUp();  // 2 s left: 8 s
  const float now = static_cast<float>(engine::Time::time());
  EXPECT_NEAR(ingame->timeToResetSuperPowerUp - now, 8, 0.02f);
  // The two waits straddle the end: at 7.9 s the power must still run, at 8.1 s it must be over
  // and the reset handler called exactly once.
  Seconds(7.9f);
  EXPECT_TRUE(ingame->isSupperPower);
  EXPECT_EQ(weapon.resets, 0);
  Seconds(0.2f);
  EXPECT_FALSE(ingame->isSupperPower);
  EXPECT_EQ(weapon.resets, 1);
  EXPECT_GT(weapon.superVolleys, 0);
  EXPECT_GT(weapon.normalVolleys, 0);

  weapon.demo = true;
  weapon.SuperPowerUp();
  // A show copy gets 3 s rather than 6.
  EXPECT_NEAR(ingame->timeToResetSuperPowerUp - static_cast<float>(engine::Time::time()), 3, 1e-4);
}

TEST_F(WeaponTest, MainCannonFiresOnlyAfterAStartAttackTrue) {
  ProbeWeapon& weapon = MakeWeapon();
  // The cannon is unlocked from the start, so the zero count below comes from StartAttack(false)
  // alone.
  weapon.maincannonActived = true;
  weapon.StartAttack(false);
  Seconds(1);
  EXPECT_EQ(weapon.mainCannon, 0);
  EXPECT_GT(weapon.normalVolleys, 0);
  weapon.StartAttack(true);
  Seconds(1);
  EXPECT_EQ(weapon.mainCannon, 1);
  weapon.StartAttack(false);
  Seconds(1);
  // Still 1: starting with false does not load the cannon for another shot.
  EXPECT_EQ(weapon.mainCannon, 1);
}

TEST_F(WeaponTest, StopsSkillsBusyAndVictoryHoldTheCycle) {
  ProbeWeapon& weapon = MakeWeapon();
  weapon.StartAttack(false);
  EXPECT_TRUE(ingame->isAttacking);

  weapon.SkillOn(true);
  EXPECT_TRUE(ingame->IsBusy);
  // The count is taken after SkillOn, so any later volley would show that the cycle kept firing.
  const int held = weapon.normalVolleys;
  weapon.StartAttack(true);  // busy: refused
  Seconds(0.5f);
  EXPECT_EQ(weapon.normalVolleys, held);
  weapon.SkillOff(true);
  EXPECT_FALSE(ingame->IsBusy);
  EXPECT_TRUE(ingame->isAttacking);

  // Unlike the busy case above, only the running skill is marked here, and that alone must refuse
  // the start.
  ingame->skillActived = true;  // a skill runs: the weapon stays stopped
  weapon.StopAttack();
  weapon.StartAttack(true);
  EXPECT_TRUE(weapon.stopAttack);
  ingame->skillActived = false;
  weapon.StartAttack(false);

  ingame->isLockAll = true;  // an EMP lock
  const int beforeLock = weapon.normalVolleys;
  Seconds(0.5f);
  EXPECT_EQ(weapon.normalVolleys, beforeLock);
  ingame->isLockAll = false;

  weapon.IsVictory = true;
  // One frame is enough for the cycle to notice the victory and stop the weapon.
  Frames(1);
  EXPECT_TRUE(weapon.stopAttack);
  EXPECT_FALSE(ingame->isAttacking);
  const int resumes = weapon.resumes;
  weapon.StartAttack(true);
  // An unchanged count shows that the start was refused before it reached ResumeAttack.
  EXPECT_EQ(weapon.resumes, resumes);
}

TEST_F(WeaponTest, FrameAndPhysicsStepShipsFireAtTheirOwnRate) {
  ProbeWeapon& frames = MakeWeapon();
  ProbeWeapon& steps = MakeWeapon();
  steps.step = StandardWeapon::Step::Physics;
  frames.StartAttack(false);
  steps.StartAttack(false);
  // Counted after both starts, so volleys fired by StartAttack itself would not blur the rates.
  const int before[] = {frames.normalVolleys, steps.normalVolleys};
  Seconds(1);
  // One second holds 60 frames but 50 physics steps of 0.02 s, so the two ships fire different
  // numbers of volleys.
  EXPECT_EQ(frames.normalVolleys - before[0], 60);
  EXPECT_EQ(steps.normalVolleys - before[1], 50);
}

TEST_F(WeaponTest, HitRulesGoThroughTheTargetsAdapter) {
  ProbeWeapon& weapon = MakeWeapon();
  auto& target = engine::GameObject::Create("Enemy");
  auto& health = target.AddComponent<combat_testing::RecordingTarget>(1000.f);
  target.AddComponent<Obj_Collider>().rootTransform = &target.transform();
  // Has a collider adapter but nothing that takes damage, which is the second way for a hit to
  // return 0.
  auto& bare = engine::GameObject::Create("Scenery");
  bare.AddComponent<Obj_Collider>().rootTransform = &bare.transform();

  weapon.addPowerByDevice = 0.5f;
  // 100 normal damage with half as much again from devices gives 150; in super power the base is
  // 200, which gives 300.
  EXPECT_FLOAT_EQ(weapon.HitWithWingCannon(&target), 150);
  ingame->isSupperPower = true;
  EXPECT_FLOAT_EQ(weapon.HitWithWingCannon(&target), 300);
  EXPECT_FLOAT_EQ(weapon.HitWithMainCannon(&target, 5), 5000);  // device power does not apply
  // One record per call shows that each of the three hits reached the target once.
  EXPECT_EQ(health.hits.size(), 3u);

  EXPECT_EQ(weapon.HitWithWingCannon(nullptr), 0);
  EXPECT_EQ(weapon.HitWithWingCannon(&bare), 0);  // no IDamageable
  EXPECT_EQ(weapon.HitWithMainCannon(&bare), 0);
}

TEST_F(WeaponTest, KillBonusOnlyWithItsAbilityAndClearedBySetUp) {
  ProbeWeapon& weapon = MakeWeapon();
  weapon.KillEnemy();
  EXPECT_EQ(weapon.addPowerPerKill, 0);
  weapon.isAddPowerWhenKill = true;
  // Far more kills than needed, so the sum must come to rest at its cap of 2.5.
  for (int kill = 0; kill < 100; ++kill) weapon.KillEnemy();
  EXPECT_FLOAT_EQ(weapon.addPowerPerKill, 2.5f);
  // The device type decides which bonuses its two stats feed: 2011 gives power and critical
  // chance, 4011 rate and speed. Percent points become fractions, so 10 turns into 0.1.
  Player_Attack::fittedDevices() = [](int) {
    return std::vector<Player_Attack::FittedDevice>{{2011, 10, 4}, {4011, 20, 30}};
  };
  weapon.GetDeviceAddPowerPercent();
  // The same call that reads the devices must clear the 2.5 gathered above.
  EXPECT_EQ(weapon.addPowerPerKill, 0);
  EXPECT_FLOAT_EQ(weapon.addPowerByDevice, 0.1f);
  EXPECT_FLOAT_EQ(weapon.addCritByDevice, 0.04f);
  EXPECT_FLOAT_EQ(weapon.addRateByDevice, 0.2f);
  EXPECT_FLOAT_EQ(weapon.addSpeedByDevice, 0.3f);
}

}  // namespace

namespace {

TEST_F(WeaponTest, EachShipsTestSparesItsBossesFromExecution) {
  PlayerPreferences::SetInt("PlayerStatLevel2", 10);  // a 10 % chance to execute
  ProbeWeapon& weapon = MakeWeapon();
  struct Case {
    int id;
    Player_Attack::Executable executable;
    // Some ids appear under two tests with opposite answers: 38002 may be executed under NonBosses
    // but not under BelowBossIds, and 39500 is spared by NonBosses but not by NonFirstBosses.
    bool spared;
  } const cases[] = {
      {30001, Player_Attack::Executable::NonBosses, false},
      {38002, Player_Attack::Executable::NonBosses, false},
      {36001, Player_Attack::Executable::NonBosses, true},
      {39500, Player_Attack::Executable::NonBosses, true},
      {38002, Player_Attack::Executable::BelowBossIds, true},
      {30001, Player_Attack::Executable::BelowBossIds, false},
      {0, Player_Attack::Executable::BelowBossIds, true},
      {36500, Player_Attack::Executable::NonFirstBosses, true},
      {39500, Player_Attack::Executable::NonFirstBosses, false},
      {30001, Player_Attack::Executable::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto& enemy = engine::GameObject::Create("Weak");
    enemy.AddComponent<ObjectPool>().id = c.id;
    auto& probe = enemy.AddComponent<combat_testing::DamageProbe>(1000.f);
    // The limit is 300 of 1000, so the target is weak enough to be executed.
    probe.health = 290;  // below 30 %
    enemy.AddComponent<Obj_Collider>().rootTransform = &enemy.transform();
    int executed = 0;
    // An execution shows as 710, which is 1000 less 290, while a plain hit deals 100. At a 10 %
    // chance, 200 hits without any execution are so unlikely, about one in a billion, that a count
    // of 0 means the target is spared.
    for (int hit = 0; hit < 200; ++hit) executed += weapon.HitWithWingCannon(&enemy, c.executable) == 710;
    EXPECT_EQ(executed == 0, c.spared);
  }
}

}  // namespace
