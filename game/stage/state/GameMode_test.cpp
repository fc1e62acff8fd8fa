/*
 * Checks the play settings and the target time scale through their public accessors. Each test
 * makes its own world first, because the settings live in run state that starts afresh with a
 * world. That lets the tests write the settings freely without putting them back.
 */
#include "game/stage/state/GameMode.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/stage/state/GP_Time.h"

namespace {

TEST(GameMode, ChallangeMissionsCountOnlyInAChallenge) {
  engine::World world;
  GameMode::listChallangeMissionActived()[0] = true;  // left on by an earlier challenge

  // The first three rows find switch 0 on and still expect false, because the mode is no
  // challenge. Missions 5 and -1 lie just outside the switches 0 to 4.
  struct Case {
    PlayMode mode;
    int mission;
    bool active;
  } cases[] = {
      {PlayMode::Normal, 0, false},     {PlayMode::FightBoss, 0, false}, {PlayMode::PVP, 0, false},
      {PlayMode::Challange, 0, true},   {PlayMode::Challange, 1, false}, {PlayMode::Challange, 5, false},
      {PlayMode::Challange, -1, false},
  };
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    EXPECT_EQ(GameMode::IsActiveChallangeMissions(c.mission), c.active)
        << "mode " << static_cast<int>(c.mode) << " mission " << c.mission;
  }
}

TEST(GameMode, EveryWorldStartsFromTheDefaults) {
  {
    // The inner block ends this world before the second is made, so the reads below must find new
    // values, not the ones written here.
    engine::World first;
    GameMode::playMode() = PlayMode::Arena;
    GameMode::indexChallange() = 3;
  }
  engine::World second;
  EXPECT_EQ(GameMode::playMode(), PlayMode::Normal);
  EXPECT_EQ(GameMode::indexChallange(), 1);
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Tournament);
}

TEST(GP_Time, TargetIsMultiplierTimesRawScaleAndSettingWritesTheRawScale) {
  engine::World world;
  EXPECT_FLOAT_EQ(GP_Time::timeScale(), 1);
  GP_Time::timeMulti() = 0.5f;
  EXPECT_FLOAT_EQ(GP_Time::timeScale(), 0.5f);
  // The multiplier is still 0.5 here, so a raw scale of 2 gives a target of 1, not 2.
  GP_Time::SetTimeScale(2);
  EXPECT_FLOAT_EQ(GP_Time::rawTimeScale(), 2);
  EXPECT_FLOAT_EQ(GP_Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(GP_Time::timeSlowed(), 0.0001f);
}

}  // namespace
