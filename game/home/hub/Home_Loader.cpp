/*
 * Holds the home scene's start values in run state, returned by reference so that callers can
 * assign them directly.
 */
#include "game/home/hub/Home_Loader.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct HomeLoaderStatics {
  BoardID defaultBoard = BoardID::BoardHome;
  bool isFromStage = false;
};
}  // namespace

BoardID& Home_Loader::defaultBoard() { return foundation::RunState<HomeLoaderStatics>().defaultBoard; }
bool& Home_Loader::isFromStage() { return foundation::RunState<HomeLoaderStatics>().isFromStage; }
