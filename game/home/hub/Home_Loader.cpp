#include "game/home/hub/Home_Loader.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct HomeLoaderStatics {
  BoardID defaultBoard = BoardID::BoardHome;
};
}  // namespace

BoardID& Home_Loader::defaultBoard() { return foundation::RunState<HomeLoaderStatics>().defaultBoard; }
