/*
 * Drives the ship's health component on a headless engine, with the ship put together by hand from
 * a root, a body and a counting weapon. A test sets the run's static state, sends hits, heals or
 * game events, lets frames pass where time matters, and then reads the shared health and the
 * counters. Callbacks and event listeners fill those counters, so a hit that is absorbed can be
 * told from one that lands for 0. Tests that post the start of play first run a frame, because the
 * component begins to listen only once it has started.
 */
#include "game/ship/health/Player_Health.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/WeaponTesting_test.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

constexpr float kFull = 2000;

// A weapon that counts the attacks it is asked to start.
class CountingWeapon : public weapon_testing::IdleWeapon {
 public:
  // Only resumed attacks count, so a fresh start would leave the counter alone.
  void StartAttack(bool resume) override { resumes += resume ? 1 : 0; }
  int resumes = 0;
};

// An effect of the pool that counts its showings.
class CountedEffect : public Sub_Object {
 public:
  // Shared by all instances, since the pool decides which object it shows; a test must zero it
  // before counting.
  static inline int shown = 0;
  void OnEnable() override { ++shown; }
};

// One hit on a ship at half health: what it starts with, and what the hit leaves.
struct HitCase {
  const char* name;
  float damage;
  std::vector<int> abilities;
  bool invincible = false;
  bool ignoreInvincible = false;
  bool oneHitShield = false;
  float armour = 0;
  float deviceReduction = 0;
  bool victory = false;
  bool inZone = false;
  // What is left:
  float health = 0;
  bool shieldLeft = false;
  bool posted = true;  // OnPlayerTakeDamage
};

// A ship at 1000 of 2000 health, so that both healing and damage have room to show. Abilities,
// play mode and both health values are static and outlive the fixture's objects.
class PlayerHealthTest : public ::testing::Test {
 protected:
  PlayerHealthTest() {
    engine::GameObject& root = engine::GameObject::Create("Player");
    state = &root.AddComponent<Player_Ingame>();
    health = &root.AddComponent<Player_Health>();
    health->player = *state;
    root.AddComponent<Sub_Player>().heathScript = *health;
    engine::GameObject& body = engine::GameObject::Create("Player_10001", &root.transform());
    body.transform().SetLocalPosition({1, 2, 0});
    weapon = &body.AddComponent<CountingWeapon>();
    state->currentPlayer = *weapon;
    // These stand in for the ship's real reactions and merely count, so neither a broken shield
    // nor an extra life changes anything else here.
    health->destroyShieldOneHit = [this] { ++shieldsBroken; };
    health->onExtraLife = [this] { ++extraLives; };
    Player_Health::StartHealth() = kFull;
    Player_Health::CurrentHealth() = kFull / 2;
    for (EventID id : EventIDs{EventID::OnPlayerTakeDamage, EventID::OnPlayerDie})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback<>([this, id] { posted.push_back(id); }));
  }
  void Hit(float damage, bool ignoreInvincible = false) {
    Damager hit(damage);
    health->TakeDamage(hit, ignoreInvincible, [this] { ++deaths; });
  }
  int Posted(EventID id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }
  // Time is turned into frames at 60 a second and the fraction is dropped: 0.5 s is 30 frames.
  void Pass(float seconds) { headless.Frames(static_cast<int>(seconds * 60)); }
  float Now() const { return static_cast<float>(engine::Time::time()); }

  // Declared first, so the engine exists before the constructor body creates objects and is
  // destroyed after the other members.
  engine::testing::HeadlessEngine headless;
  Player_Ingame* state = nullptr;
  Player_Health* health = nullptr;
  CountingWeapon* weapon = nullptr;
  std::vector<EventID> posted;
  int shieldsBroken = 0, extraLives = 0, deaths = 0;
};

TEST_F(PlayerHealthTest, EachStepOfTheHitRoadInItsOrder) {
  // Each case starts from 1000 health. With a device reduction of 0.25 and armour 100, a hit of
  // 100 becomes 75, then 37.5, and lands as 37 whole points, leaving 963. Abilities 9 and 10
  // together bring 100 down to 40. Ability 30 turns a hit on an invincible ship into a heal of
  // 0.68 % of full health, 13.6 points.
  const HitCase cases[] = {
      {.name = "plain", .damage = 100, .health = 900},
      {.name = "won", .damage = 100, .victory = true, .health = 1000, .posted = false},
      {.name = "in an invisibility zone", .damage = 100, .inZone = true, .health = 1000, .posted = false},
      {.name = "invincible",
       .damage = 100,
       .invincible = true,
       .oneHitShield = true,
       .health = 1000,
       .shieldLeft = true,
       .posted = false},
      {.name = "invincible, healed by ability 30",
       .damage = 100,
       .abilities = {30},
       .invincible = true,
       .health = 1000 + 0.68f / 100 * kFull,
       .posted = false},
      {.name = "invincibility ignored", .damage = 100, .invincible = true, .ignoreInvincible = true, .health = 900},
      {.name = "the one-hit shield takes it before the armour",
       .damage = 100,
       .oneHitShield = true,
       .armour = 100,
       .health = 1000,
       .posted = false},
      {.name = "armour 100 halves", .damage = 100, .armour = 100, .health = 950},
      {.name = "armour -100 adds half", .damage = 100, .armour = -100, .health = 850},
      {.name = "devices take their share first", .damage = 100, .armour = 100, .deviceReduction = 0.25f, .health = 963},
      {.name = "both cuts", .damage = 100, .abilities = {9, 10}, .health = 960},
      {.name = "a hit of 0 still counts", .damage = 0, .health = 1000},
      {.name = "whole points only", .damage = 99.9f, .health = 901},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every input is written again for each case, because the component and the static state are
    // reused and one case's shield or abilities would otherwise reach the next.
    Player_Health::CurrentHealth() = kFull / 2;
    GP_Datas::allAbilities() = c.abilities;
    health->Invincible = c.invincible;
    health->HasShieldOneHit = c.oneHitShield;
    health->Armor = c.armour;
    health->reduceDamageByDevice = c.deviceReduction;
    health->IsVictory = c.victory;
    health->invisible = c.inZone;
    posted.clear();
    Hit(c.damage, c.ignoreInvincible);
    EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), c.health);
    EXPECT_EQ(health->HasShieldOneHit, c.shieldLeft);
    EXPECT_EQ(Posted(EventID::OnPlayerTakeDamage), c.posted ? 1 : 0);
    EXPECT_TRUE(health->isAlive);
  }
  // Two cases carry a shield, but invincibility ends the hit before the shield is reached, so just
  // one is broken over the whole table.
  EXPECT_EQ(shieldsBroken, 1);
}

// A fatal hit ends either in an extra life or in a death, never both, which is why the expected
// deaths are 1 minus the expected extra lives.
TEST_F(PlayerHealthTest, AtZeroHealthExtraLivesComeBeforeDeath) {
  struct Case {
    const char* name;
    PlayMode mode;
    int pvpLives;
    std::vector<int> abilities;
    int extraLives;
  } cases[] = {
      {"campaign", PlayMode::Normal, 1, {}, 0},
      {"ability 16 once per count", PlayMode::Normal, 1, {16}, 1},
      {"a match with lives left", PlayMode::PVP, 2, {}, 1},
      {"a match on its last life", PlayMode::PVP, 1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameMode::playMode() = c.mode;
    GP_Datas::pvpLife() = c.pvpLives;
    GP_Datas::rebornNow() = 0;
    GP_Datas::allAbilities() = c.abilities;
    extraLives = deaths = 0;
    health->isAlive = true;
    posted.clear();
    Player_Health::CurrentHealth() = kFull / 2;
    // 2000 damage against 1000 health is fatal with no armour or cuts set.
    Hit(kFull);
    EXPECT_EQ(extraLives, c.extraLives);
    EXPECT_EQ(deaths, 1 - c.extraLives);
    EXPECT_EQ(health->isAlive, c.extraLives == 1);
    EXPECT_EQ(Posted(EventID::OnPlayerDie), 1 - c.extraLives);
    // The match life is spent in each case, even in the campaign: 2 becomes 1 and leaves the ship
    // alive, 1 becomes 0 and does not.
    EXPECT_EQ(GP_Datas::pvpLife(), c.pvpLives - 1);
    // The next fatal hit after an extra life kills.
    if (c.mode == PlayMode::Normal && c.extraLives == 1) {
      // Set by hand so that the second hit is fatal whatever health the extra life left.
      Player_Health::CurrentHealth() = 1;
      Hit(kFull);
      EXPECT_EQ(deaths, 1);
    }
  }
}

TEST_F(PlayerHealthTest, AbilitySevenDroppedInPlayRaisesTheFullHealthButNotTheHealth) {
  headless.Frames(1);  // the health component starts
  Player_Get_Datas::abilityCount() = [](int ability) {
    return GP_Datas::GetNumberAbility(ability);
  };  // as the stage has it
  // The stage display records a dropped ability in the run; it is made after the ship.
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::OnGetDropAbility,
      Observer::EventCallback<int>([](int ability) { GP_Datas::allAbilities().push_back(ability); }));
  GameMode::playMode() = PlayMode::Normal;
  GP_Datas::allAbilities().clear();
  // The start of play makes the ship listen for dropped abilities. It is posted after the recorder
  // above is registered, so the recorder hears a drop first and the ship counts a list that
  // already holds the new ability.
  Observer::EventDispatcher::Instance().PostEvent(EventID::GameStartedEvent);
  EXPECT_FLOAT_EQ(Player_Health::StartHealth(), Player_Get_Datas::StartHp);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), Player_Get_Datas::StartHp);

  // Below full health on purpose: a refill along with the new maximum would show as 5000 instead
  // of 1000.
  Player_Health::CurrentHealth() = 1000;
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnGetDropAbility, 7);
  // 2500 x (1 + 1 per ability 7).
  EXPECT_FLOAT_EQ(Player_Health::StartHealth(), 5000);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1000);
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnGetDropAbility, 3);
  EXPECT_FLOAT_EQ(Player_Health::StartHealth(), 5000) << "only ability 7 touches the full health";
}

}  // namespace

namespace {

TEST_F(PlayerHealthTest, ThePeriodicImmunityTakesOneHitThenWaitsItsTime) {
  Tech_Datas::SetTechStatLevel(0, 10);  // a hit every 25 s
  GP_Datas::allAbilities().clear();
  health->HasShieldOneHit = true;
  Pass(1);
  // The field holds the time from which the immunity is ready, so half a second in the past means
  // it can take the very next hit.
  health->timeToImmuneOneHit = Now() - 0.5f;
  Hit(100);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1000) << "absorbed";
  EXPECT_TRUE(health->HasShieldOneHit) << "before the one-hit shield";
  EXPECT_EQ(Posted(EventID::OnPlayerTakeDamage), 0);
  // Taking the hit moves the ready time 25 s on from now, not from the old ready time.
  EXPECT_FLOAT_EQ(health->timeToImmuneOneHit, Now() + 25);
  // Without this the shield would take the second hit, and the test could not tell whether the
  // immunity was still waiting.
  health->HasShieldOneHit = false;
  Hit(100);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 900) << "the next one lands";
}

TEST_F(PlayerHealthTest, DodgesByAbilityEightWithAbilityTwentyTwoWhenHurtAndNeverAboveNinetyPercent) {
  const struct {
    const char* name;
    std::vector<int> abilities;
    float healthShare;
    double dodged;
  } cases[] = {
      {"ability 8", {8}, 0.5f, 0.5},
      {"ability 22 without ability 8", {22}, 0.1f, 0},
      {"ability 22 while not hurt", {8, 22}, 0.5f, 0.5},
      {"ability 22 at 30 % is not hurt yet", {8, 22}, 0.3f, 0.5},
      {"ability 22 when hurt, stopping at 90 %", {8, 22}, 0.29f, 0.9},
  };
  engine::Random::Global().Seed(5);
  // With 2000 tries at a chance of one half, the standard error is about 0.011, so the tolerance
  // of 0.04 leaves more than three of them; the fixed seed makes the run repeatable.
  constexpr int kHits = 2000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GP_Datas::allAbilities() = c.abilities;
    // The limit for being hurt is strict: a share of 0.3 gives 600 health and still dodges half,
    // while 0.29 gives 580 and adds ability 22.
    Player_Health::CurrentHealth() = c.healthShare * kFull;
    posted.clear();
    // Hits of 0 keep the health share constant through all the tries, yet still post the damage
    // event when they land, so the events count the hits that were not dodged.
    for (int i = 0; i < kHits; ++i) Hit(0);
    const double landed = Posted(EventID::OnPlayerTakeDamage) / static_cast<double>(kHits);
    EXPECT_NEAR(1 - landed, c.dodged, 0.04);
  }
}

TEST_F(PlayerHealthTest, HealingOverTimeGivesItsShareEveryFifthOfASecondUpToFullHealth) {
  Player_Health::CurrentHealth() = 1000;
  // 2 s in steps of 0.2 s makes 10 steps, and 400 over 10 is 40 each. The first comes with the
  // call: 1000 + 100 + 40 = 1140.
  health->GainHealth(100, 400, 2);  // 10 steps of 40
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1140) << "at once, and the first step";
  Pass(0.5f);
  // The steps at 0.2 s and 0.4 s have passed, adding 80.
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1220);
  Pass(3);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1500) << "all of it, and no more";
  // Only 100 below full, so the 400 on offer would reach 2300 without the cap.
  Player_Health::CurrentHealth() = 1900;
  health->GainHealth(0, 400, 2);
  Pass(3);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), kFull);
}

TEST_F(PlayerHealthTest, RegenerationEveryFiveSecondsFromTheTechLabAndTheDevices) {
  Tech_Datas::SetTechStatLevel(0, 2);  // 1 % of full health, x 1.03
  GameMode::playMode() = PlayMode::Normal;
  GP_Datas::allAbilities().clear();
  headless.Frames(1);
  Observer::EventDispatcher::Instance().PostEvent(EventID::GameStartedEvent);
  // Read back after the start of play, which works the full health out anew and replaces the
  // fixture's 2000.
  const float full = Player_Health::StartHealth();
  EXPECT_FLOAT_EQ(health->amountAutoGainHpByTech, 0.01f * 1.03f * full);
  health->amountAutoGainHpByDevice = 7;
  Player_Health::CurrentHealth() = 1000;
  // The checks at 4.8 s and 5.2 s stand on either side of the first gain at 5 s, so neither
  // depends on the exact frame.
  Pass(4.8f);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1000);
  Pass(0.4f);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 1000 + 0.01f * 1.03f * full + 7);
  // One point short of full, while the next gain is more than 7, so only the cap can give the
  // expected value.
  Player_Health::CurrentHealth() = full - 1;
  Pass(5);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), full) << "never above full health";
  Player_Health::CurrentHealth() = 0;
  Pass(5);
  EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), 0) << "no regeneration when down";
}

// The share is carried, not the points: 500 of 2000 becomes a quarter of the newly worked out full
// health. The first boss wave, index 0, and other modes such as the campaign start full, even at a
// later wave index.
TEST_F(PlayerHealthTest, OnlyTheLaterWavesOfABossFightCarryTheHealthShareOver) {
  const struct {
    PlayMode mode;
    int wave;
    float share;
  } cases[] = {{PlayMode::FightBoss, 1, 0.25f}, {PlayMode::FightBoss, 0, 1}, {PlayMode::Normal, 2, 1}};
  headless.Frames(1);
  GP_Datas::allAbilities().clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.wave);
    GameMode::playMode() = c.mode;
    GameMode::waveIndex() = c.wave;
    Player_Health::StartHealth() = kFull;
    Player_Health::CurrentHealth() = kFull / 4;
    Observer::EventDispatcher::Instance().PostEvent(EventID::GameStartedEvent);
    EXPECT_FLOAT_EQ(Player_Health::StartHealth(), Player_Get_Datas::GetStartHp());
    EXPECT_FLOAT_EQ(Player_Health::CurrentHealth(), c.share * Player_Get_Datas::GetStartHp());
  }
}

TEST_F(PlayerHealthTest, AbilityTwentyEightClearsOncePerSecondAndAbilityThirtyFiveResumesTheWeapon) {
  engine::Resources::RegisterTemplate("PoolingObjects/Test/Clearing", [](engine::GameObject& root) {
    root.AddComponent<ObjectPool>().id = Player_Health::kPoolClearingEffect;
    root.AddComponent<CountedEffect>();
    root.SetActive(false);
  });
  engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
  // Zeroed after the pool has been made, so that only showings caused by the hits are counted.
  CountedEffect::shown = 0;
  GP_Datas::allAbilities() = {28, 35};
  Pass(2);
  // A ready time this far ahead keeps the immunity from absorbing the hits below.
  health->timeToImmuneOneHit = 1e9f;  // no periodic immunity in the way
  // Both hits fall in the same frame: the clearing effect has to wait its second, while the weapon
  // resumes for each of them.
  Hit(1);
  Hit(1);
  EXPECT_EQ(CountedEffect::shown, 1) << "once per second";
  EXPECT_EQ(weapon->resumes, 2);
  Pass(1.1f);
  Hit(1);
  EXPECT_EQ(CountedEffect::shown, 2);
  health->HasShieldOneHit = true;
  Hit(1);
  EXPECT_EQ(weapon->resumes, 3) << "not for a hit the shield took";
  GP_Datas::allAbilities().clear();
  // Waiting past the second again shows that the missing effect comes from the missing ability and
  // not from the wait.
  Pass(1.1f);
  Hit(1);
  EXPECT_EQ(CountedEffect::shown, 2);
  EXPECT_EQ(weapon->resumes, 3);
}

}  // namespace
