/*
 * Combines the run's stage index with lesson progress to tell which lesson is due. Each check
 * requires a different stage index, so at most one holds for a given stage.
 */
#include "game/stage/lessons/DataTutorials.h"

#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/tutorials/GP_Tutorials.h"

using Astrapod::Gameplay::GP_Tutorials;

namespace {
int StageIndex() { return GP_Setup::Instance().stageIndex(); }
}  // namespace

bool DataTutorials::hasTutStage1() { return StageIndex() == 0 && GP_Tutorials::IndexTutorial() == 0; }
bool DataTutorials::hasTutStage2() { return GP_Tutorials::IndexTutorial() == 1 && StageIndex() == 1; }
bool DataTutorials::hasTutStage3() { return StageIndex() == 2 && !GP_Tutorials::IsTutTouchSkillDone(); }
// A key that was never written reads as 0, so the lesson is still due.
bool DataTutorials::hasTutStage4() { return StageIndex() == 3 && PlayerPreferences::GetInt(kGameSpeedDoneKey, 0) == 0; }
