#include "app/GameScenes.h"

#include "game/campaign/scene/CampaignTemplates.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/home/scene/HomeScenes.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage_boards/scene/EndgameScene.h"
#include "game/upgrades/scene/UpgradeTemplates.h"

namespace app {

void DefineGameScenes() {
  DefineMenuScene();
  DefineHomeScene();
  RegisterCampaignTemplates();
  FillCampaignDailySteps();
  RegisterDailyTemplates();
  FillDailySteps();
  RegisterHangarTemplates();
  RegisterUpgradeTemplates();
  DefineGameScene();
  DefineEndgameScene();  // also the templates of the in-stage boards
}

}  // namespace app
