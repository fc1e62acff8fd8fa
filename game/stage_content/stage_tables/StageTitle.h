#pragma once
// What the boards call the stage of a run, from the game's texts: "Stage 3", or a branch stage's
// "[E-2] Rescue", and with its difficulty mode after it ("Stage 3 - Hard").
#include <string>

namespace StageTitle {

// The campaign stage `stageIndex`, or branch `branchIndex` when `isBranch`.
std::string Name(bool isBranch, int stageIndex, int branchIndex);
// The same, then the name of difficulty mode `mode` (0 to 2).
std::string WithMode(bool isBranch, int stageIndex, int branchIndex, int mode);
// The stage of the next or current run as `Stage_Datas` holds it, with its mode.
std::string OfCurrentRun();

}  // namespace StageTitle
