/*
 * Keeps the choices that other scenes make for the home scene in one shared struct, handed out by
 * reference, and maps play modes to boards.
 */
#include "game/records/home/Home_Loader.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/scenes/ScenesManager.h"

namespace {
struct HomeLoaderStatics {
  BoardID defaultBoard = BoardID::BoardHome;
  bool isFromStage = false;
  bool isFromHomePlay = false;
};

struct ModeLanding {
  PlayMode mode;
  BoardID board;
};
// ModeBoard scans these rows in order. A mode missing here lands on the home board, so a new mode
// with its own board needs a row.
constexpr ModeLanding kModeLandings[] = {
    {PlayMode::Normal, BoardID::BoardStage},
    {PlayMode::FightBoss, BoardID::BoardFightBoss},
    {PlayMode::Challange, BoardID::BoardChallange},
    {PlayMode::Survival, BoardID::BoardSurvival},
    {PlayMode::TryPlayer, BoardID::BoardPlayers},
    {PlayMode::Arena, BoardID::BoardArena},
    {PlayMode::PVP, BoardID::BoardPvP},
};
}  // namespace

BoardID& Home_Loader::defaultBoard() { return foundation::RunState<HomeLoaderStatics>().defaultBoard; }
bool& Home_Loader::isFromStage() { return foundation::RunState<HomeLoaderStatics>().isFromStage; }

bool& Home_Loader::isFromHomePlay() { return foundation::RunState<HomeLoaderStatics>().isFromHomePlay; }

BoardID Home_Loader::QuitBoard(PlayMode mode) { return isFromHomePlay() ? BoardID::BoardHome : ModeBoard(mode); }

BoardID Home_Loader::ModeBoard(PlayMode mode) {
  for (const ModeLanding& landing : kModeLandings)
    if (landing.mode == mode) return landing.board;
  return BoardID::BoardHome;
}

void Home_Loader::LoadHome(BoardID landing) {
  // Written before the load, so that the opening scene already finds the board it must show.
  defaultBoard() = landing;
  ScenesManager::LoadScene(ScenesManager::Scene::Home);
}
