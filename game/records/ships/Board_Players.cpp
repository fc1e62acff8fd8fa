/*
 * Keeps what other boards leave for the hangar in one run-state struct, handed out by reference so
 * that a caller sets a value and the hangar reads it later. The ended-trials hook is a function
 * static instead, so it outlasts a run.
 */
#include "game/records/ships/Board_Players.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"

namespace {
struct HangarStatics {
  int slotDefault = 0;
  int IdLastTrial = -1;
  bool goTrial = false;
  bool IsLinkOffer = false;
  BoardID backBoard = BoardID::BoardHome;
};
HangarStatics& Statics() { return foundation::RunState<HangarStatics>(); }
}  // namespace

int& Board_Players::slotDefault() { return Statics().slotDefault; }
int& Board_Players::IdLastTrial() { return Statics().IdLastTrial; }
bool& Board_Players::goTrial() { return Statics().goTrial; }
bool& Board_Players::IsLinkOffer() { return Statics().IsLinkOffer; }
BoardID& Board_Players::backBoard() { return Statics().backBoard; }

std::function<bool(engine::Component&)>& Board_Players::showEndedTrials() {
  // The default answers false, so callers can invoke the hook before anything is installed.
  static std::function<bool(engine::Component&)> check = [](engine::Component&) { return false; };
  return check;
}

std::string Board_Players::GetPlayerStringName(int id) {
  return language::LanguageManager::GetText("txt_plane_name_" + std::to_string(id));
}
