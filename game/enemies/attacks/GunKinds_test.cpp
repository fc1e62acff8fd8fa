/*
 * Drives the laser and shield guns through simulated time with recording bullets, then compares
 * when shots left, what a hit cost and whether the shield was up. Tests finish a gun's settings
 * while it is inactive and take the moment of activation as time zero, because the engine's clock
 * runs on between cases.
 */
#include "game/enemies/attacks/GunKinds.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/guns/GunTesting_test.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/progress/WaveCounters.h"

namespace {

using namespace gun_testing;

// Builds an inactive gun of kind `Gun` at `at` with one barrel pointing down.
template <class Gun>
Gun& MakeGun(engine::Vector2 at = {0, 0}) {
  auto& go = engine::GameObject::Create("Gun");
  // Inactive before the component is added, so the gun cannot wake with its default settings.
  go.SetActive(false);
  go.transform().SetPosition({at.x, at.y, 0});
  auto& parent = engine::GameObject::Create("Barrels", &go.transform());
  engine::GameObject::Create("Barrel", &parent.transform()).transform().SetEulerAngles({0, 0, -90});
  auto& gun = go.AddComponent<Gun>();
  gun.parentBarrels = &parent.transform();
  gun.isAttack = true;
  gun.idBlt = kShot;
  gun.bltSpeed = 3;
  // Half a second between volleys and three seconds between turns; the expected times in the tests
  // follow from these.
  gun.shotRate = 0.5f;
  gun.turnRate = 3;
  return gun;
}

// These are engine times; the caller subtracts its own start.
std::vector<double> ShotTimes() {
  std::vector<double> times;
  for (const Armed& a : RecordingBullet::armed) times.push_back(a.time);
  return times;
}

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
  // A mismatch must stop here, since the loop indexes both lists with the same i. It leaves this
  // helper only, and the test goes on.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.03) << what << ", shot " << i;
}

using EnemyLaserGunTest = GunTest;

TEST_F(EnemyLaserGunTest, FiresFromItsFirstStepAnywhereInTurnsOfVolleys) {
  // In the first case volleys leave at 0, 0.5 and 1.0, and the 3 s pause puts the next at 4.0; by
  // 4.6 s two turns have started and one has ended.
  struct Case {
    const char* what;
    bool isAttack;
    float turnNumber;
    engine::Vector2 at;
    float seconds;
    std::vector<double> volleys;
    int turnsStarted, turnsEnded;
  } const cases[] = {
      {"three volleys a turn, then the turn's pause", true, 3, {0, 0}, 4.6f, {0, 0.5, 1.0, 4.0, 4.5}, 2, 1},
      {"one endless turn", true, 0, {0, 0}, 2.2f, {0, 0.5, 1.0, 1.5, 2.0}, 1, 0},
      {"far outside the screen", true, 0, {20, 0}, 1.2f, {0, 0.5, 1.0}, 1, 0},
      {"not attacking", false, 3, {0, 0}, 2, {}, 0, 0},
  };
  for (const Case& c : cases) {
    // The list is static, so the shots of the previous case have to go first.
    RecordingBullet::armed.clear();
    auto& gun = MakeGun<Enemy_Laser_Gun>(c.at);
    gun.isAttack = c.isAttack;
    gun.turnNumber = c.turnNumber;
    int started = 0, ended = 0;
    std::vector<std::size_t> shotsAtTurnEnd;
    gun.eventStart = [&] { ++started; };
    gun.eventEnded = [&] {
      ++ended;
      // Noted inside the callback, because the total after the run would not tell when the turn
      // ended.
      shotsAtTurnEnd.push_back(RecordingBullet::armed.size());
    };
    const double start = Now();
    gun.gameObject().SetActive(true);
    run.Seconds(c.seconds);
    // Stops this gun from firing into the next case's list.
    gun.gameObject().SetActive(false);
    std::vector<double> times = ShotTimes();
    for (double& t : times) t -= start;
    ExpectTimes(times, c.volleys, c.what);
    EXPECT_EQ(started, c.turnsStarted) << c.what;
    EXPECT_EQ(ended, c.turnsEnded) << c.what;
    if (c.turnsEnded > 0) {
      EXPECT_EQ(shotsAtTurnEnd.front(), 3u) << c.what << ": the turn ends after its third volley";
    }
  }
}

TEST_F(EnemyLaserGunTest, EachHitIsScaledByTheWaveItLandsIn) {
  GameMode::playMode() = PlayMode::Survival;
  WaveCounters::Current().indexWaveSurvival = 1;
  auto& target = MakeDamageable(run.Target({0, -2}));
  auto& gun = MakeGun<Enemy_Laser_Gun>();
  gun.damage = 100;
  gun.gameObject().SetActive(true);
  run.Seconds(0.1f);  // the first volley leaves in the wave the gun woke in
  ASSERT_FALSE(RecordingBullet::armed.empty());
  const float wokeIn = Enemy_Get_Datas::GetDamagePowered(100);
  WaveCounters::Current().indexWaveSurvival = 9;
  const float landsIn = Enemy_Get_Datas::GetDamagePowered(100);
  // If both waves gave the same damage, the last check would pass whichever one was used.
  ASSERT_NE(wokeIn, landsIn);
  // The collision is raised by hand, so the hit surely lands after the wave has changed.
  RecordingBullet::armed.front().bullet->onCollision(&target.gameObject(), {0, -2, 0});
  EXPECT_EQ(target.hits, std::vector<float>{landsIn});
  // Mode and wave index are shared, so they are reset for the tests that follow.
  GameMode::playMode() = PlayMode::Normal;
  WaveCounters::Current().indexWaveSurvival = 0;
}

using OnOffShieldTest = GunTest;

TEST_F(OnOffShieldTest, TheShieldIsDownWhileATurnLastsAndItsFirstShotWaitsHalfASecond) {
  auto& gun = MakeGun<OnOffShield_Attack>();
  // Without a start delay, the wait measured is the shield gun's own half second.
  gun.delayShoot = 0;
  gun.turnNumber = 2;  // two shots, then the turn's 3 s pause
  auto& shield = engine::GameObject::Create("Shield", &gun.transform());
  gun.shieldObject = &shield;
  const double start = Now();
  gun.gameObject().SetActive(true);
  // Shots at 0.5 and 1.0 end the first turn and raise the shield; the next turn starts at 4.0 and
  // fires at 4.5 and 5.0. The samples lie a little to either side of these moments, so frame
  // rounding does not decide the result.
  struct Sample {
    float at;
    bool shieldUp;
    std::size_t shots;
  } const samples[] = {{0.1f, false, 0}, {0.45f, false, 0}, {0.6f, false, 1}, {1.1f, true, 2},
                       {3.9f, true, 2},  {4.1f, false, 2},  {4.6f, false, 3}, {5.1f, true, 4}};
  for (const Sample& s : samples) {
    // Runs just the time left until the sample, so rounding to whole frames does not add up.
    run.Seconds(static_cast<float>(start + s.at - Now()));
    EXPECT_EQ(shield.activeSelf(), s.shieldUp) << s.at;
    EXPECT_EQ(RecordingBullet::armed.size(), s.shots) << s.at;
  }
}

}  // namespace
