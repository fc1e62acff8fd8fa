/*
 * Tests the schedule choice on its own and then the gun in a headless run. MakeGun returns an
 * inactive gun whose events feed the fixture's magEnds and roundsEnded, and the cases activate it,
 * advance time and compare those with the bullets recorded in RecordingBullet::armed. Unless a
 * case says otherwise, the first magazine is due 0.5 s after activation, and the run lengths are
 * chosen to stop between two due shots.
 */
#include "game/combat/guns/Gun_Attack.h"

#include <gtest/gtest.h>

#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/GunSchedule.h"
#include "game/combat/guns/GunTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using namespace gun_testing;

// The base fixture clears the shot record before each test; cases that loop over several guns
// clear it themselves where they count shots.
class GunAttackTest : public GunTest {
 protected:
  // An inactive gun with barrels at the given z angles; the caller finishes and activates it.
  Gun_Attack& MakeGun(std::vector<float> barrelAngles, GunData data, GunType type = GunType::Auto) {
    auto& go = engine::GameObject::Create("Gun");
    // Inactive so that the case can still change fields that are read at enabling.
    go.SetActive(false);
    auto& barrels = engine::GameObject::Create("Barrels", &go.transform());
    for (size_t i = 0; i < barrelAngles.size(); ++i) {
      auto& barrel = engine::GameObject::Create("Barrel", &barrels.transform());
      // The x position equals the barrel's index, so a bullet's place tells its barrel.
      barrel.transform().SetPosition({static_cast<float>(i), 2, 0});
      barrel.transform().SetEulerAngles({0, 0, barrelAngles[i]});
    }
    auto& gun = go.AddComponent<Gun_Attack>();
    gun.parentBarrels = &barrels.transform();
    gun.allGunDatas = {data};
    gun.gunType = type;
    gun.bltId = kShot;
    gun.bltSpeed = 4;
    gun.bltDamage = 30;
    gun.timeStart = 0.5f;
    gun.magEndedEvent = [this] { magEnds.push_back(Now()); };
    gun.roundEndedEvent = [this] { ++roundsEnded; };
    return gun;
  }

  std::vector<double> magEnds;
  int roundsEnded = 0;
};

TEST(GunScheduleTest, DifficultyModePicksTheEntryTheTableHas) {
  engine::testing::HeadlessEngine headless;
  // The entries differ in timeShot alone, which marks the one that was picked.
  const GunData a{0.1f, 1, 1, 1, 1}, b{0.2f, 1, 1, 1, 1}, c{0.3f, 1, 1, 1, 1};
  struct Case {
    int mode;
    std::vector<GunData> table;
    bool twoEntriesOnly;
    float timeShot;
  } const cases[] = {
      {0, {a, b, c}, false, 0.1f}, {1, {a, b, c}, false, 0.2f}, {2, {a, b, c}, false, 0.3f}, {2, {a, b}, false, 0.1f},
      {1, {a}, false, 0.1f},       {1, {a, b}, false, 0.2f},    {3, {a, b, c}, false, 0.1f}, {1, {a, b}, true, 0.2f},
      {1, {a, b, c}, true, 0.1f},  {2, {a, b, c}, true, 0.1f},
  };
  GP_Datas::allAbilities().clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.table.size() << " entries");
    EXPECT_FLOAT_EQ(GunSchedule::Choose(c.table, c.mode, c.twoEntriesOnly)->timeShot, c.timeShot);
  }
  EXPECT_FALSE(GunSchedule::Choose({}, 0).has_value());
}

TEST(GunScheduleTest, AbilityNineteenStretchesOnlyTimesAboveZero) {
  engine::testing::HeadlessEngine headless;
  // One ability 19 gives a factor of 1.35: 1 s becomes 1.35 s and 2 s becomes 2.7 s, while 0 stays
  // 0 and the magazine count is no time to stretch.
  GP_Datas::allAbilities() = {19};
  const GunData stretched = *GunSchedule::Choose({GunData{1, 2, 0, 3, 0}}, 0);
  EXPECT_FLOAT_EQ(stretched.timeShot, 1.35f);
  EXPECT_FLOAT_EQ(stretched.timeReload, 2.7f);
  EXPECT_FLOAT_EQ(stretched.timeRounds, 0);
  EXPECT_EQ(stretched.countMags, 3);
  // Held twice (were it allowed): 1 s becomes 1.7 s.
  EXPECT_FLOAT_EQ(GunSchedule::SlowFireFactor(2), 1.7f);
  // The abilities are shared state and would stretch the schedules of later tests.
  GP_Datas::allAbilities().clear();
}

// Magazines are due at 0.5, 1.0 and so on to 3.0 s, then after the 2 s pause at 5.0 s. The run
// ends at 5.45 s, just before an eighth at 5.5 s.
TEST_F(GunAttackTest, DefaultScheduleFiresEveryBarrelAtOnceSixTimesThenPauses) {
  Gun_Attack& gun = MakeGun({0, 30, -45}, kDefaultGunData);
  ASSERT_EQ(gun.allGunDatas.size(), 1u);
  gun.gameObject().SetActive(true);
  const double start = Now();
  run.Seconds(0.45f);
  EXPECT_TRUE(RecordingBullet::armed.empty());  // timeStart 0.5
  run.Seconds(5.0f);
  ASSERT_GE(magEnds.size(), 7u);
  EXPECT_EQ(roundsEnded, 1);
  // Within a physics step (0.02 s) of the schedule.
  EXPECT_NEAR(magEnds[0] - start, 0.5, 0.03);
  for (size_t i = 1; i < 6; ++i) EXPECT_NEAR(magEnds[i] - magEnds[i - 1], 0.5, 0.03) << i;
  EXPECT_NEAR(magEnds[6] - magEnds[5], 2.0, 0.03);  // round pause
  const std::vector<float> angles = ArmedAngles();
  ExpectAngles({angles.begin(), angles.begin() + 3}, {0, 30, -45});
  // Three barrels fire in each magazine, so a missing or doubled shot shows here.
  EXPECT_EQ(RecordingBullet::armed.size(), 3 * magEnds.size());
}

// The tolerance is far below one physics step, so a wait that ends a step late through rounding
// fails the test.
TEST_F(GunAttackTest, IntervalsThatAreWholeStepsTakeExactlyTheirTime) {
  struct Case {
    const char* name;
    GunData data;
    double interval;  // between magazine ends
  } const cases[] = {
      {"0.1 s between shots, one-shot magazines", GunData{0.1f, 0, 0, 0, 1}, 0.1},
      {"0.5 s reload", GunData{0, 0.5f, 0, 0, 0}, 0.5},
      {"2 s round pause after each magazine", GunData{0, 0, 2, 1, 0}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    magEnds.clear();
    Gun_Attack& gun = MakeGun({0}, c.data);
    gun.gameObject().SetActive(true);
    // Covers the start delay and four intervals, enough for at least four magazine ends.
    run.Seconds(static_cast<float>(0.5 + 4 * c.interval));
    ASSERT_GE(magEnds.size(), 4u);
    for (size_t i = 1; i < magEnds.size(); ++i) EXPECT_NEAR(magEnds[i] - magEnds[i - 1], c.interval, 1e-9) << i;
    engine::Destroy(&gun.gameObject());
    run.Frames(1);
  }
}

TEST_F(GunAttackTest, BulletsComeFromThePoolByIdArmedBeforeActivation) {
  Gun_Attack& gun = MakeGun({90}, GunData{0, 1, 1, 0, 0});
  gun.gameObject().SetActive(true);
  // Past the 0.5 s start but well inside the 1 s reload, so exactly one bullet is out.
  run.Seconds(0.6f);
  ASSERT_EQ(RecordingBullet::armed.size(), 1u);
  const Armed& a = RecordingBullet::armed[0];
  EXPECT_EQ(a.id, kShot);
  // The bullet has to be armed while still inactive, so that its enabling finds the flight data in
  // place.
  EXPECT_FALSE(a.activeWhenArmed);
  EXPECT_FLOAT_EQ(a.speed, 4);
  EXPECT_FLOAT_EQ(a.lifetime, 5);
  EXPECT_FLOAT_EQ(a.position.x, 0);
  EXPECT_FLOAT_EQ(a.position.y, 2);
  EXPECT_FLOAT_EQ(a.position.z, GameLayer::layerBullet);
  ASSERT_NE(gun.goBlt, nullptr);
  EXPECT_TRUE(gun.goBlt->activeInHierarchy());
  EXPECT_EQ(gun.iBlt, gun.goBlt->GetComponent<IBullet>());
}

TEST_F(GunAttackTest, OneBulletAtATimeFollowsShotsAndBarrelsAsTheMagazineSays) {
  struct Case {
    const char* name;
    int countShots;
    std::vector<float> expectedAngles;  // the first magazine
  } const cases[] = {
      {"countShots 3: three from the first barrel", 3, {10, 10, 10}},
      {"countShots 0: one per barrel in turn", 0, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingBullet::armed.clear();
    magEnds.clear();
    Gun_Attack& gun = MakeGun({10, 20, 30}, GunData{0.2f, 1, 1, 0, c.countShots});
    gun.gameObject().SetActive(true);
    // Bullets leave at 0.5, 0.7 and 0.9 s, and the run stops at 1.0 s with the magazine done and
    // the reload running.
    run.Seconds(0.5f + 0.2f * 2 + 0.1f);
    ASSERT_EQ(RecordingBullet::armed.size(), 3u);
    ExpectAngles(ArmedAngles(), c.expectedAngles);
    EXPECT_NEAR(RecordingBullet::armed[2].time - RecordingBullet::armed[0].time, 0.4, 0.05);
    EXPECT_EQ(magEnds.size(), 1u);
    // The reload ends at 1.9 s and the run at 2.0 s, so the fourth bullet is out and the fifth,
    // due at 2.1 s, is not.
    run.Seconds(1.0f);  // reload 1 s after the magazine
    EXPECT_EQ(RecordingBullet::armed.size(), 4u);
    engine::Destroy(&gun.gameObject());
    run.Frames(1);
  }
}

TEST_F(GunAttackTest, WithoutMagazinesPerRoundNoRoundEverEnds) {
  // The 5 s round pause would show as a gap if a round ended by mistake.
  Gun_Attack& gun = MakeGun({0}, GunData{0, 0.3f, 5, 0, 0});
  gun.gameObject().SetActive(true);
  run.Seconds(3.1f);
  EXPECT_EQ(roundsEnded, 0);
  EXPECT_EQ(magEnds.size(), 9u);  // 0.5, 0.8, ... 2.9
}

// The stun covers 0.55 to 2.55 s, in which the 0.5 s reload runs out. The second magazine follows
// right after the release and the third half a second later, which completes the round of three.
TEST_F(GunAttackTest, StunHoldsTheScheduleWhichContinuesWhereItStopped) {
  Gun_Attack& gun = MakeGun({0}, GunData{0, 0.5f, 2, 3, 0});
  gun.gameObject().SetActive(true);
  run.Seconds(0.55f);
  ASSERT_EQ(magEnds.size(), 1u);
  gun.isStunned = true;
  run.Seconds(2);
  EXPECT_EQ(magEnds.size(), 1u);
  // The magazine fired before the stun still counts toward the round.
  EXPECT_EQ(gun.countOfMags, 1);
  gun.isStunned = false;
  run.Seconds(1.1f);
  EXPECT_EQ(magEnds.size(), 3u);
  EXPECT_EQ(roundsEnded, 1);
}

// An attack gate that says no until opened.
class Gate : public engine::Component, public ICanAttack {
 public:
  bool open = false;
  bool IsCanAttack() override { return open; }
  void SetIsCanAttack(bool canAttack) override { open = canAttack; }
};

TEST_F(GunAttackTest, ClosedAttackGateHoldsTheGun) {
  Gun_Attack& gun = MakeGun({0}, GunData{0, 0.5f, 2, 0, 0});
  Gate& gate = gun.gameObject().AddComponent<Gate>();
  // Set before the first activation, because Awake looks the gate up once.
  gun.iCanAttackParent = &gun.gameObject();
  gun.gameObject().SetActive(true);
  run.Seconds(1);
  EXPECT_TRUE(RecordingBullet::armed.empty());
  gate.open = true;
  // The start delay ran out behind the closed gate, so opening it lets the gun fire on the next
  // step.
  run.Seconds(0.1f);
  EXPECT_EQ(RecordingBullet::armed.size(), 1u);
}

TEST_F(GunAttackTest, PassiveAndNoneGunsFireOnlyWhenCalled) {
  for (GunType type : {GunType::Passive, GunType::None}) {
    RecordingBullet::armed.clear();
    Gun_Attack& gun = MakeGun({0, 0}, kDefaultGunData, type);
    gun.gameObject().SetActive(true);
    run.Seconds(2);
    EXPECT_TRUE(RecordingBullet::armed.empty());
    // A direct call goes past the gun type, the start delay and the pauses, and uses the first of
    // the two barrels.
    gun.ShootDefault();
    EXPECT_EQ(RecordingBullet::armed.size(), 1u);
    engine::Destroy(&gun.gameObject());
    run.Frames(1);
  }
}

// Each round is two magazines 0.5 s apart, followed by a 1 s pause.
TEST_F(GunAttackTest, SyncGunAsksToStartAndShootsOnlyOnceReleased) {
  Gun_Attack& gun = MakeGun({0}, GunData{0, 0.5f, 1, 2, 0}, GunType::Sync);
  int asked = 0;
  gun.startEvent = [&](bool) { ++asked; };
  gun.gameObject().SetActive(true);
  run.Seconds(1);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(RecordingBullet::armed.empty());
  gun.ReadyToShoot();
  // Released at 1.0 s, the gun fires at once and again half a second later.
  run.Seconds(0.55f);
  EXPECT_EQ(RecordingBullet::armed.size(), 2u);  // two magazines end the round
  EXPECT_EQ(roundsEnded, 1);
  EXPECT_FALSE(gun.isRoundStart);
  // The pause is over, but opening the new round has cleared the release, so the gun asks and
  // waits without firing.
  run.Seconds(1.1f);
  EXPECT_EQ(asked, 2);  // after the round pause it asks again
  EXPECT_EQ(RecordingBullet::armed.size(), 2u);
}

TEST_F(GunAttackTest, AHitDamagesThroughTheAdapterAndAnExpiryReportsBothEvents) {
  Gun_Attack& gun = MakeGun({0}, GunData{0, 5, 5, 0, 0}, GunType::Passive);
  int destroyed = 0, normal = 0;
  gun.onBulletDestroyed = [&](engine::Vector3) { ++destroyed; };
  gun.onBulletNormalDestroyed = [&](engine::GameObject*, engine::Vector3) { ++normal; };
  gun.gameObject().SetActive(true);
  // The target stands 2 units ahead of the barrel at (0, 2). At speed 4 the bullet needs at most
  // about half a second, well within the 1 s run.
  DamageProbe& probe = MakeDamageable(run.Target({0, 4}));
  gun.targetLayer = kEnemyMask;
  gun.ShootDefault();
  run.Seconds(1);
  EXPECT_EQ(probe.hits, std::vector<float>{Enemy_Get_Datas::GetDamagePowered(30)});
  EXPECT_EQ(destroyed, 1);
  // A hit reports onBulletDestroyed alone; onBulletNormalDestroyed is kept for a bullet that ended
  // without hitting.
  EXPECT_EQ(normal, 0);

  gun.ShootOnBarrel(&gun.transform());  // away from the target
  // Ended by hand at once, so no flight or second hit can change the counts.
  gun.goBlt->GetComponent<RecordingBullet>()->Expire();
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(normal, 1);

  // A touched object without an adapter raises nothing.
  auto* plain = &engine::GameObject::Create("Plain");
  // Emptied first, so the bullet used below is surely the one this shot fired.
  gun.goBlt = nullptr;
  gun.ShootDefault();
  // Calls the armed callback directly, as a bullet touching the object would.
  gun.goBlt->GetComponent<RecordingBullet>()->onCollision(plain, {});
  EXPECT_EQ(destroyed, 2);
}

// What a fired bullet calls back: the member, through a handle of the object that armed it, so a
// callback whose owner is gone calls nothing. A member of a base class is reached through the
// derived owner.
struct CallbackOwner : engine::Component {
  // Points to a counter in the test, which can still be read after the owner is gone.
  int* heard = nullptr;
  void Heard(engine::GameObject* /*touched*/, engine::Vector3 /*at*/) { ++*heard; }
};
struct DerivedCallbackOwner : CallbackOwner {};

TEST_F(GunAttackTest, ABulletCallbackReachesItsOwnersMemberWhileTheOwnerLivesAndNothingAfter) {
  int heard = 0;
  auto& owner = engine::GameObject::Create("Owner").AddComponent<DerivedCallbackOwner>();
  owner.heard = &heard;
  // Heard is declared in the base, so this checks that a base member can be called through a
  // handle to the derived type.
  const BulletCallback call = CallbackTo<&DerivedCallbackOwner::Heard>(&owner);
  // A copy carries its own handle and must fall silent with the original.
  const BulletCallback copy = call;
  call(nullptr, {});
  copy(nullptr, {});
  EXPECT_EQ(heard, 2);
  // Destroys the owner on the spot, so no frame has to pass before the calls below.
  engine::World::Current().DestroyImmediate(&owner.gameObject());
  call(nullptr, {});
  copy(nullptr, {});
  EXPECT_EQ(heard, 2);
}

}  // namespace
