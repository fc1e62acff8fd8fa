/*
 * Builds a stage's title in layers: the name first, then the mode's text after it, with the
 * current run's values passed through the same two steps.
 */
#include "game/stage_content/stage_tables/StageTitle.h"

#include "game/foundation/localization/LanguageManager.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace StageTitle {

using language::LanguageManager;

// Indices start at 0 and are shown from 1, so branch index 1 reads "[E-2]". The index of the kind
// not asked for is ignored.
std::string Name(bool isBranch, int stageIndex, int branchIndex) {
  if (isBranch)
    return "[E-" + std::to_string(branchIndex + 1) + "] " + Stage_Get_Datas::GetStringNameBranch(branchIndex);
  return LanguageManager::GetText("txt_stage") + " " + std::to_string(stageIndex + 1);
}

std::string WithMode(bool isBranch, int stageIndex, int branchIndex, int mode) {
  return Name(isBranch, stageIndex, branchIndex) + " - " + LanguageManager::GetText("txt_mode" + std::to_string(mode));
}

std::string OfCurrentRun() {
  return WithMode(Stage_Datas::IsBranch(), Stage_Datas::StageCurrent(), Stage_Datas::StageBranchCurrent(),
                  Stage_Datas::ModeCurrent());
}

}  // namespace StageTitle
