/*
 * Keeps the home board's three flags in one run-wide struct and hands them out by reference, so a
 * caller's assignment changes the shared value directly; the victory streak goes through the
 * device store instead.
 */
#include "game/records/home/Board_Home.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {
struct HomeBoardStatics {
  bool isBackFromMap = false;
  bool backFromUpdate = false;
  bool isFocusSpec = true;
};
HomeBoardStatics& Statics() { return foundation::RunState<HomeBoardStatics>(); }
}  // namespace

int Board_Home::VictoryCount() { return PlayerPreferences::GetInt("VICTORY_COUNT", 0); }
void Board_Home::SetVictoryCount(int value) { PlayerPreferences::SetInt("VICTORY_COUNT", value); }
bool& Board_Home::isBackFromMap() { return Statics().isBackFromMap; }
bool& Board_Home::backFromUpdate() { return Statics().backFromUpdate; }
bool& Board_Home::isFocusSpec() { return Statics().isFocusSpec; }
