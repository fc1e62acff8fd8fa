/*
 * Checks when waves end, what they announce and when they remove themselves. Each test builds a
 * wave from layout text and most then start its count-down with Started, move a named point to a
 * chosen height and step frames. The results are read from the recorded bus events, or from a
 * handle that turns null when the wave is destroyed. Since the map stands still, a wave moves only
 * when a test moves it.
 */
#include "game/stage_content/map/Wave.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/map/StageField_test.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace map_test {
namespace {

// A start marker, two enemies in the firing step, two more half a second apart, and an
// end-of-map marker at the top.
constexpr const char* kWave = R"({"indexWave": 7012, "startPoint": 0, "endPoint": 20, "points": [
  {"name": "Start", "position": [0, 0], "data": {"spawnType": 6}},
  {"name": "Pair", "position": [0, 1], "spawner": "AirFree_Spawner",
   "data": {"listPrefabEnemies": [30001, 30001]}, "parentPoints": {}},
  {"name": "Flyers", "position": [0, 3], "spawner": "PointToPoint_Spawner",
   "data": {"spawnType": 2, "listPrefabEnemies": [30001, 30001], "rate": 0.5},
   "parentPoints": {"children": [{"position": [0, 0]}, {"position": [0, -9]}]}},
  {"name": "End", "position": [0, 5], "data": {"spawnType": 5}}]})";

using Waves = StageField;

// Starts the count-down by hand, in place of the disabled map. The layout must have built a Wave,
// as the component is used unchecked.
Wave& Started(engine::GameObject& object, bool last) {
  Wave& wave = *object.GetComponent<Wave>();
  wave.SetLastWave(last);
  return wave;
}

TEST_F(Waves, TheLastWaveEndsOnceItsSpawnersAreDoneAndThenTheStageHasSpawned) {
  engine::GameObject& object = AddWave(kWave);
  Started(object, true);
  Frames(3);
  EXPECT_TRUE(Events(EventID::WaveEndedEvent).empty());  // nothing has fired yet

  // Lifts the wave by 4.6, which puts Start at 4.6, Pair at 5.6, Flyers at 7.6 and End at 9.6.
  MovePointTo(object, "End", 9.6f);  // every point is on or below the line
  Frames(2);
  EXPECT_EQ(Events(EventID::SpawnStartEvent).size(), 1u);  // the last wave's start marker
  // Both enemies of the pair and the first flyer; the second flyer follows 0.5 s later.
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 3u);
  EXPECT_TRUE(Events(EventID::WaveEndedEvent).empty());  // the flyers are still coming

  // Long enough for the flyer that is due after half a second, which completes the last pending
  // spawner.
  Seconds(1);
  const std::vector<Posted> ended = Events(EventID::WaveEndedEvent);
  const std::vector<Posted> spawned = Events(EventID::SpawnEndedEvent);
  ASSERT_EQ(ended.size(), 1u);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(ended[0].waveIndex, 7012);
  EXPECT_EQ(ended[0].frame, spawned[0].frame);
  EXPECT_EQ(ended[0].time, spawned[0].time);
  // Finds where an event first stands in the record. Both end events share a frame and a time, so
  // their position is what proves the order.
  const auto at = [this](EventID id) {
    return std::find_if(posted.begin(), posted.end(), [id](const Posted& p) { return p.id == id; });
  };
  EXPECT_LT(at(EventID::WaveEndedEvent), at(EventID::SpawnEndedEvent));
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 4u);
  // A further second shows that the end is not posted again.
  Seconds(1);
  EXPECT_EQ(Events(EventID::WaveEndedEvent).size(), 1u);
}

// The end marker sits at 40, far above the spawn line, and has not fired. The wave still ends,
// because outside evade stages neither kind of marker is counted as pending.
TEST_F(Waves, AWaveOfMarkersOnlyEndsAtItsFirstTest) {
  engine::GameObject& object = AddWave(R"({"indexWave": 3, "points": [
      {"name": "Start", "data": {"spawnType": 6}}, {"name": "End", "position": [0, 40], "data": {"spawnType": 5}}]})");
  Started(object, false);
  Frames(1);
  ASSERT_EQ(Events(EventID::WaveEndedEvent).size(), 1u);
  EXPECT_EQ(Events(EventID::WaveEndedEvent)[0].waveIndex, 3);
  EXPECT_TRUE(Events(EventID::SpawnEndedEvent).empty());
}

struct StartCase {
  const char* name;
  PlayMode mode;
  int level, difficulty, indexWave;
  EventID expected;  // None: nothing announced
};

class WaveStarts : public StageField, public ::testing::WithParamInterface<StartCase> {};

TEST_P(WaveStarts, AnnounceWhatTheModeAndTheWaveCallFor) {
  const StartCase& c = GetParam();
  // Overrides the normal mode set by the fixture's constructor. The mode, level and difficulty are
  // read when the start marker fires, so they must be in place before it is moved.
  GameMode::playMode() = c.mode;
  Stage_Datas::LevelCurrent() = c.level;
  Stage_Datas::ModeCurrent() = c.difficulty;
  engine::GameObject& object = AddWave(R"({"indexWave": )" + std::to_string(c.indexWave) +
                                       R"(, "points": [{"name": "Start", "data": {"spawnType": 6}}]})");
  Started(object, false);
  MovePointTo(object, "Start", 9);
  Frames(2);
  // Both events are checked in every case: the expected one must come once and the other not at
  // all. With None, neither may come.
  for (EventID id : {EventID::WaveBossStartEvent, EventID::WaveStartEvent})
    EXPECT_EQ(Events(id).size(), id == c.expected ? 1u : 0u) << ToString(id);
  EXPECT_TRUE(Events(EventID::SpawnStartEvent).empty());  // not the last wave
}

// The first case meets all the boss conditions, and the normal ones after it each break at least
// one: level 0, mode 2, or index 7000, which is on the limit and not above it. Arena and PVP
// announce a start whatever the index, and the other two modes announce neither event.
INSTANTIATE_TEST_SUITE_P(
    Modes, WaveStarts,
    ::testing::Values(StartCase{"NormalBossWaveOnSMissionsMode1", PlayMode::Normal, 1, 1, 7001,
                                EventID::WaveBossStartEvent},
                      StartCase{"NormalBossWavePlainMissions", PlayMode::Normal, 0, 1, 7001, EventID::None},
                      StartCase{"NormalBossWaveMode2", PlayMode::Normal, 2, 2, 9002, EventID::None},
                      StartCase{"NormalOrdinaryWave", PlayMode::Normal, 1, 1, 7000, EventID::None},
                      StartCase{"FightBoss", PlayMode::FightBoss, 1, 1, 7001, EventID::None},
                      StartCase{"Challange", PlayMode::Challange, 1, 1, 7001, EventID::None},
                      StartCase{"Arena", PlayMode::Arena, 0, 0, 12, EventID::WaveStartEvent},
                      StartCase{"PVP", PlayMode::PVP, 0, 0, 7001, EventID::WaveStartEvent}),
    [](const auto& info) { return std::string(info.param.name); });

class EvadeWaves : public StageField {
 protected:
  // The base constructor has already set normal play, so a branch with an even number is all that
  // is still needed for an evade stage.
  EvadeWaves() {
    Stage_Datas::IsBranch() = true;
    Stage_Datas::StageBranchCurrent() = 4;
  }
};

TEST_F(EvadeWaves, EndWhenTheirEndOfMapPointFiresWhateverTheirEnemiesDo) {
  engine::GameObject& object = AddWave(R"({"indexWave": 9, "points": [
      {"name": "Start", "data": {"spawnType": 6}},
      {"name": "Flyers", "position": [0, 1], "spawner": "PointToPoint_Spawner",
       "data": {"spawnType": 2, "listPrefabEnemies": [30001, 30001, 30001], "rate": 1},
       "parentPoints": {"children": [{}, {"position": [0, -9]}]}},
      {"name": "End", "position": [0, 2], "data": {"spawnType": 5}}]})");
  Started(object, false);
  // Puts End at 10.6, still above the line, so the flyers begin while the wave stays open.
  MovePointTo(object, "Flyers", 9.6f);
  Frames(3);
  EXPECT_TRUE(Events(EventID::WaveEndedEvent).empty());
  // Brings the wave down by 1. Only the first of three flyers, spaced 1 s apart, is out by now,
  // yet the wave ends.
  MovePointTo(object, "End", 9.6f);
  Frames(2);
  EXPECT_EQ(Events(EventID::WaveEndedEvent).size(), 1u);
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 1u);  // the flyers are still coming
}

TEST_F(EvadeWaves, WithoutAnEndOfMapPointEndWhenTheirEndLineReachesTheSpawnLine) {
  engine::GameObject& object = AddWave(R"({"indexWave": 9, "endPoint": 12, "points": [
      {"name": "Start", "data": {"spawnType": 6}}]})");
  Started(object, false);
  // At 9.7 the end line is just above the spawn line and the wave is held; at 9.6 the two are
  // level, which already counts as reached.
  MovePointTo(object, "EndPoint", 9.7f);
  Frames(3);
  EXPECT_TRUE(Events(EventID::WaveEndedEvent).empty());
  MovePointTo(object, "EndPoint", 9.6f);
  Frames(2);
  EXPECT_EQ(Events(EventID::WaveEndedEvent).size(), 1u);
}

TEST_F(Waves, ASpawnerThatLeavesBeforeItEndsDoesNotHoldTheWave) {
  engine::GameObject& object = AddWave(kWave);
  Started(object, true);
  // An inactive spawner cannot fire, so the count has to let it go. Only the pair's two enemies
  // appear, and the stage is still reported as spawned.
  object.transform().Find("Flyers")->gameObject().SetActive(false);
  MovePointTo(object, "End", 9.6f);
  Frames(3);
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 2u);
  EXPECT_EQ(Events(EventID::SpawnEndedEvent).size(), 1u);
}

TEST_F(Waves, OnlyAWaveThatIsNotTheLastRemovesItselfOnceFarBelowTheScreen) {
  for (bool last : {false, true}) {
    engine::GameObject& object = AddWave(R"({"endPoint": 20, "points": []})");
    // Turns null once the object is destroyed, where a plain reference would dangle.
    const engine::Ref<engine::GameObject> handle(object);
    Started(object, last);
    // One unit below the removal height of -30. With no spawners the wave ends at its first test
    // and checks its height straight away, so a few frames are enough despite the 10 s between
    // checks.
    MovePointTo(object, "EndPoint", -31);
    Frames(3);
    EXPECT_EQ(handle == nullptr, !last) << last;
  }
}

TEST_F(Waves, MeasureTheirStartOffsetAndLengthFromTheirMarkers) {
  Wave& marked = *AddWave(R"({"startPoint": 4, "endPoint": 26})").GetComponent<Wave>();
  Wave& bare = *AddWave("{}").GetComponent<Wave>();
  EXPECT_EQ(marked.GetWaveReduceStartY(), 4);
  // The length is the end point's own height, not its distance from the start point: 26, not 26 -
  // 4 = 22.
  EXPECT_EQ(marked.GetWaveLength(), 26);
  EXPECT_EQ(bare.GetWaveReduceStartY(), 0);
  EXPECT_EQ(bare.GetWaveLength(), 30);
}

}  // namespace
}  // namespace map_test
