/*
 * Waits out the warning, asks for the lesson on the one stage that has it, provided a tutorials
 * object exists, and starts the music last.
 */
#include "game/mini_bosses/mb2/MB2_Director.h"

#include "game/enemies/bosses/Boss_Appear.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/tutorials/GP_Tutorials.h"

engine::Routine MB2_Director::WarningBossAppear() {
  co_await Warn(kShakeSteps, kShakeLevel, kWarningSeconds);
  if (GP_Setup::Instance().stageIndex() == kLessonStage)
    if (auto* lessons = Astrapod::Gameplay::GP_Tutorials::instance()) lessons->StartTutChangeGameSpeedBoss();
  Boss_Appear::PlayBossMusic();
}
