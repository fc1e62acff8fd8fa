#pragma once
// The play settings of the run that is about to start or is running. A board that starts
// play writes them, then loads the stage scene; every stage component reads them. They keep
// their values across scene changes for the whole run of the program.
//
//   GameMode::playMode() = PlayMode::FightBoss;
//   GameMode::indexBoss() = 3;
//   ScenesManager::LoadScene(ScenesManager::Scene::Game);
#include <array>

#include "game/stage/state/PlayMode.h"

class GameMode {
 public:
  static constexpr int kChallangeMissions = 5;

  static PlayMode& playMode();
  static int& indexBoss();       // the boss of a boss fight
  static int& waveIndex();       // the current wave of a boss fight, from 0
  static int& indexChallange();  // challenge 0 brings an escort, challenge 1 wants every supply
  static std::array<bool, kChallangeMissions>& listChallangeMissionActived();
  static int& indexTryPlayer();  // the ship of a try-out
  static int& arenaRank();
  static PVPMode& pvpMode();
  static bool& isPvPOnline();
  static bool& isMaster();  // this device made the match room
  static int& pvpMapIndex();

  // True only in a challenge whose mission switch `_indexMission` is on.
  static bool IsActiveChallangeMissions(int _indexMission);
  // A ship try-out counts as such only while the stage scene ("Game") is the active scene.
  static bool IsTryOutStage();
};
