// The called droids: their guns' schedules and hits, the flamethrower, and how they fly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/area/AreaTesting_test.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/combat/core/IBurn.h"
#include "game/combat/core/IStun.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship/called_droids/Droid_Attack.h"
#include "game/ship/called_droids/Droid_Attack_2.h"
#include "game/ship/called_droids/Droid_Movement.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using area_testing::kEnemyLayer;
// A mask has one bit per layer, while SetLayer takes the layer's number.
constexpr engine::LayerMask kEnemyMask = 1u << kEnemyLayer;

// Writes the stored points directly: SetPoints(101, 3, 5) sets "DROPITEMS_POINTS101_3" to 5.
void SetPoints(int droid, int stat, int points) {
  PlayerPreferences::SetInt("DROPITEMS_POINTS" + std::to_string(droid) + "_" + std::to_string(stat), points);
}

// An enemy that dies of the hit that empties its health (telling the hit's kill callback),
// and records the burns and stuns it is given.
class Victim : public combat_testing::RecordingTarget, public IBurn, public IStun {
 public:
  Victim() : RecordingTarget(1000) {}
  struct Burning {
    float damage, share, seconds;
  };
  std::vector<Burning> burns;
  std::vector<float> stuns;

  // The hit is recorded and the health lowered before the kill callback runs, because the callback
  // can hit this same victim again from inside the call. That second hit then comes after the
  // first in the list and finds the victim already dead, so the kill is told once.
  void TakeDamage(Damager& damager, bool) override {
    const bool wasAlive = health > 0;
    hits.push_back(damager.damage);
    health -= damager.damage;
    if (wasAlive && health <= 0 && damager.killEvent) damager.killEvent(gameObject());
  }
  // Records the burn without taking health, which keeps burns apart from direct hits in the
  // checks.
  void Burn(Damager& damager, float share, float seconds) override {
    burns.push_back({damager.damage, share, seconds});
  }
  void Stun(float seconds) override { stuns.push_back(seconds); }
};

// Builds the enemy in two parts: the owner carries the damage, burn and stun interfaces, and a
// child box on the enemy layer carries the collider. The adapter's rootTransform leads from the
// box back to the owner, the path that the guns follow.
Victim& MakeVictim(engine::Vector2 at, float health = 1000) {
  auto& owner = engine::GameObject::Create("Enemy");
  owner.transform().SetPosition({at.x, at.y, 0});
  auto& victim = owner.AddComponent<Victim>();
  victim.health = health;
  auto& box = engine::GameObject::Create("HitBox", &owner.transform());
  box.SetLayer(kEnemyLayer);
  auto& collider = box.AddComponent<engine::BoxCollider2D>();
  collider.SetSize({1, 1});
  collider.SetIsTrigger(true);
  box.AddComponent<Obj_Collider>().rootTransform = &owner.transform();
  return victim;
}

// Relies on MakeVictim giving the owner the hit box as its first child.
engine::GameObject& HitBox(Victim& victim) { return victim.transform().children()[0]->gameObject(); }

// The kinds' hit, reached as a bullet reaches it.
template <class Gun>
class Exposed : public Gun {
 public:
  // The base is a template parameter, so the inherited method is found only through this->.
  void Hit(engine::GameObject& box) { this->OnBulletNormalCollided(&box, box.transform().position()); }
};

// Builds the droid switched off, so that the pool id is in place before enabling, when the gun
// reads its damage by that id. With active false the caller can also fill in the gun's table
// before switching it on.
template <class Component>
Component& MakeDroidPart(int droid, bool active = true) {
  auto& go = engine::GameObject::Create("Droid_" + std::to_string(droid));
  go.SetActive(false);
  go.AddComponent<ObjectPool>().id = droid;
  auto& part = go.AddComponent<Component>();
  if (active) go.SetActive(true);
  return part;
}

class DroidTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Stage_Datas::ModeCurrent() = 0;
    // A fixed seed makes the random draws, and so the counts of criticals, the same on each run.
    engine::Random::Global().Seed(7);
    ship = &engine::GameObject::Create("Ship");
    ship->transform().SetPosition({0, -6, 0});
    GP_Datas::Instance().player = ship->transform();
  }

  bullet_testing::BulletRun run;
  engine::GameObject* ship = nullptr;
};

TEST_F(DroidTest, TheGunTakesTheModesEntryAndDroid101sStat3ShortensItsPauses) {
  struct Case {
    int mode;
    std::vector<GunData> table;
    int points;
    float reload, rounds;
  };
  // Each row gives the mode, the gun table, the points in stat 3, and the reload and round pauses
  // expected. Three points cut 30 %: 0.5 becomes 0.35 and 2 becomes 1.4. Five cut 50 %: 0.06 would
  // be 0.03 and is held at 0.05.
  const std::vector<Case> cases = {
      {2, {kDefaultGunData}, 0, 0.5f, 2},                       // a single entry serves every mode
      {1, {kDefaultGunData, GunData{0, 1, 4, 2, 0}}, 0, 1, 4},  // mode 1 takes the second
      {0, {kDefaultGunData}, 3, 0.35f, 1.4f},                   // 30 % shorter
      {0, {GunData{0, 0, 2, 6, 0}}, 3, 0, 1.4f},                // no reload stays none
      {0, {GunData{0, 0.06f, 2, 6, 0}}, 5, 0.05f, 1},           // never below 0.05 s
  };
  GP_Datas::allAbilities() = {19, 19};  // the enemies' slower fire leaves droids alone
  for (const Case& c : cases) {
    Stage_Datas::ModeCurrent() = c.mode;
    SetPoints(101, 3, c.points);
    auto& gun = MakeDroidPart<Droid_Attack_1>(101, false);
    gun.allGunDatas = c.table;
    // Enabling comes after the mode, the points and the table are set, since this is when the gun
    // reads all three.
    gun.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(gun.timeReload, c.reload) << "mode " << c.mode << ", " << c.points << " points";
    EXPECT_FLOAT_EQ(gun.timeRounds, c.rounds) << "mode " << c.mode << ", " << c.points << " points";
  }
}

TEST_F(DroidTest, Droid101sCriticalChanceGrowsWithTheBoughtPercentAndEachHitStartsFromThePlainDamage) {
  SetPoints(101, 1, 2);  // 800 a hit
  // The health has to outlast every round of 1000 hits: even if each were a critical of 4000, a
  // round would take 4 million out of 1e9.
  Victim& enemy = MakeVictim({0, 3}, 1e9f);
  auto countCriticals = [&](int points) {
    SetPoints(101, 2, points);
    enemy.hits.clear();
    auto& gun = MakeDroidPart<Exposed<Droid_Attack_1>>(101);
    for (int i = 0; i < 1000; ++i) gun.Hit(HitBox(enemy));
    int criticals = 0;
    for (float hit : enemy.hits) {
      // Only the plain 800 and five times that are allowed; a critical carried over into the next
      // hit would show up as another value.
      EXPECT_TRUE(hit == 800 || hit == 4000) << hit;
      criticals += hit == 4000;
    }
    return criticals;
  };
  // Without points even the base chance of 6 % does not apply.
  EXPECT_EQ(countCriticals(0), 0);
  // The allowance is a little over three standard deviations: about 8.8 for 1000 hits at 8.5 %,
  // and about 12.3 at 18.5 %.
  EXPECT_NEAR(countCriticals(1), 85, 30);   // 6 + 2.5 %
  EXPECT_NEAR(countCriticals(5), 185, 40);  // 6 + 12.5 %
}

TEST_F(DroidTest, AnEnemyDroid103KillsExplodesOnTheEnemiesWithin3Units) {
  SetPoints(103, 2, 2);  // 30 % on the blast
  // The first hit of 816 kills this one, which has 100 health. The near one stands 2 away; the far
  // one stands 4 away, and its box of size 1 begins 3.5 away, outside the radius of 3.
  Victim& killed = MakeVictim({0, 2}, 100);
  Victim& near = MakeVictim({2, 2});
  Victim& far = MakeVictim({0, 6});
  auto& gun = MakeDroidPart<Exposed<Droid_Attack_3>>(103);
  gun.targetLayer = kEnemyMask;
  gun.Hit(HitBox(killed));

  ASSERT_EQ(killed.hits.size(), 2u);  // its own hit, then the blast around it
  EXPECT_FLOAT_EQ(killed.hits[0], 816);
  // A single entry of 1710.8: the near enemy is struck by the blast and not by the bullet.
  EXPECT_EQ(near.hits, std::vector<float>{(816 + 500) * 1.3f});
  EXPECT_TRUE(far.hits.empty());
}

TEST_F(DroidTest, AFlameEventBurnsAndHurtsAndABurningDeathSpreadsFireAndStun) {
  SetPoints(102, 2, 1);
  SetPoints(102, 4, 1);
  Victim& killed = MakeVictim({0, 2}, 100);
  Victim& near = MakeVictim({1, 3});
  auto& flamer = MakeDroidPart<Droid_Attack_2>(102);
  flamer.enemyLayer = kEnemyMask;
  // Before Start has run the damage is still 0, so the events must wait for this frame.
  run.Frames(1);  // starts: the damage is worked out once
  // The near enemy has 1000 health and survives the 120, so this event spreads nothing and leaves
  // one burn.
  flamer.OnParticleCollision(HitBox(near));
  EXPECT_EQ(near.hits, std::vector<float>{120});
  ASSERT_EQ(near.burns.size(), 1u);
  EXPECT_FLOAT_EQ(near.burns[0].damage, 120);
  EXPECT_FLOAT_EQ(near.burns[0].share, 0.6f);
  EXPECT_FLOAT_EQ(near.burns[0].seconds, 3);

  // This one has 100 health and dies of the direct hit. The near enemy, about 1.4 away, then gets
  // a second burn of 120 * 1.15 = 138 and the stun.
  flamer.OnParticleCollision(HitBox(killed));
  ASSERT_EQ(near.burns.size(), 2u);
  EXPECT_FLOAT_EQ(near.burns[1].damage, 120 * 1.15f);
  EXPECT_EQ(near.stuns, std::vector<float>{4});
}

// With nothing to collect the collector hovers 2 below the enemy; the fighter takes the enemy
// as its target and stands off it at radius 3, to the middle and above.
TEST_F(DroidTest, ADroidHoversNearAnEnemyForItsTimeOutThenLeavesUpwardIntoThePool) {
  struct Case {
    bool collecting;
    engine::Vector2 hover;
  };
  // The fighter's point is the enemy at (1, 4) moved by half the radius toward the middle, 1 - 1.5
  // = -0.5, and up by 3 * sqrt(3) / 2, about 2.6.
  for (const Case c : {Case{true, {1, 2}}, Case{false, {-0.5f, 4 + 1.5f * std::sqrt(3.0f)}}}) {
    Victim& enemy = MakeVictim({1, 4});
    auto& droid = engine::GameObject::Create("Droid");
    droid.SetActive(false);
    droid.AddComponent<ObjectPool>().id = c.collecting ? 101 : 103;
    // Starts below the field. At speed 6 the longer way, the fighter's, is about 20.6 units and
    // takes some 3.4 s, so both droids have settled well before the check.
    droid.transform().SetPosition({0, -14, 0});
    Droid_Movement* movement = nullptr;
    if (c.collecting) {
      movement = &droid.AddComponent<Droid_Movement1>();
    } else {
      auto& fighter = droid.AddComponent<Droid_Movement2>();
      fighter.targetLayer = kEnemyMask;
      movement = &fighter;
    }
    movement->enemyLayer = kEnemyMask;
    movement->speed = 6;
    droid.SetActive(true);

    // The two waits bracket the time-out: still hovering after 9.5 s, leaving by 10.5 s.
    run.Seconds(9.5f);
    const engine::Vector3 at = droid.transform().position();
    EXPECT_NEAR(at.x, c.hover.x, 1e-3) << c.collecting;
    EXPECT_NEAR(at.y, c.hover.y, 1e-3) << c.collecting;
    EXPECT_FALSE(movement->isTimeOut);
    run.Seconds(1);
    EXPECT_TRUE(movement->isTimeOut);
    EXPECT_FLOAT_EQ(movement->freePosition.y, Droid_Movement::kExitY);
    // Enough for both exits: the collector rises from y = 2 to past 11 at speed 4 in about 2.3 s
    // or a little more, and the fighter needs at most about 2.3 s to its exit point at speed 6.
    run.Seconds(5);
    EXPECT_FALSE(droid.activeSelf()) << c.collecting;
    // Takes this enemy out of play so that the next round's droid finds just its own.
    enemy.gameObject().SetActive(false);
  }
}

}  // namespace
