/*
 * Takes a snapshot of the campaign position for the enemy scaling, gathered from GP_Setup and
 * Stage_Datas.
 */
#include "game/records/enemies/StageProgress.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage_content/tables/Stage_Datas.h"

StageProgress StageProgress::Current() {
  StageProgress progress;
  progress.branch = Stage_Datas::IsBranch();
  progress.stage = GP_Setup::Instance().stageIndex();
  // On a branch the index counts branches, so it must be mapped to the root stage before the
  // scaling compares it with stage bands.
  if (progress.branch) progress.stage = Stage_Datas::GetStageIndexRootOfBranch(progress.stage);
  progress.mode = Stage_Datas::ModeCurrent();
  progress.level = Stage_Datas::LevelCurrent();
  return progress;
}

bool StageProgress::InHomeScene() { return engine::World::Current().scenes().GetActiveScene().name == "Home"; }
