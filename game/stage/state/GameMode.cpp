/*
 * Holds the play settings in one record of the run and gives callers references into it, so a
 * board's write is what the stage reads next. The two questions at the end combine the play mode
 * with a second setting. Both test the mode first, since the other values may be left from an
 * earlier run.
 */
#include "game/stage/state/GameMode.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"

namespace {

// These values apply when the run's record is made, not at each stage start, so a value written
// for one stage stays until it is written again.
struct GameModeStatics {
  PlayMode playMode = PlayMode::Normal;
  int indexBoss = 0;
  int waveIndex = 0;
  int indexChallange = 1;
  std::array<bool, GameMode::kChallangeMissions> listChallangeMissionActived{};
  int indexTryPlayer = 0;
  int arenaRank = 0;
  PVPMode pvpMode = PVPMode::Tournament;
  bool isPvPOnline = false;
  bool isMaster = false;
  int pvpMapIndex = 0;
};

GameModeStatics& Statics() { return foundation::RunState<GameModeStatics>(); }

}  // namespace

PlayMode& GameMode::playMode() { return Statics().playMode; }
int& GameMode::indexBoss() { return Statics().indexBoss; }
int& GameMode::waveIndex() { return Statics().waveIndex; }
int& GameMode::indexChallange() { return Statics().indexChallange; }
std::array<bool, GameMode::kChallangeMissions>& GameMode::listChallangeMissionActived() {
  return Statics().listChallangeMissionActived;
}
int& GameMode::indexTryPlayer() { return Statics().indexTryPlayer; }
int& GameMode::arenaRank() { return Statics().arenaRank; }
PVPMode& GameMode::pvpMode() { return Statics().pvpMode; }
bool& GameMode::isPvPOnline() { return Statics().isPvPOnline; }
bool& GameMode::isMaster() { return Statics().isMaster; }
int& GameMode::pvpMapIndex() { return Statics().pvpMapIndex; }

bool GameMode::IsActiveChallangeMissions(int _indexMission) {
  if (playMode() != PlayMode::Challange) return false;
  // Keeps the index inside the array: with five switches, -1 and 5 answer false instead of reading
  // outside it.
  if (_indexMission < 0 || _indexMission >= kChallangeMissions) return false;
  return listChallangeMissionActived()[_indexMission];
}

bool GameMode::IsTryOutStage() {
  // The mode outlives the stage scene, so the scene name is needed to tell the try-out itself from
  // a board shown after it.
  return playMode() == PlayMode::TryPlayer && engine::World::Current().scenes().GetActiveScene().name == "Game";
}
