/*
 * Hands out the run state's PvPDatas by reference, so callers share changes.
 */
#include "game/pvp/match/PVP_Manager.h"

#include "game/foundation/debug/RunState.h"

PVP_Manager::PvPDatas& PVP_Manager::pvpDatas() { return foundation::RunState<PvPDatas>(); }
