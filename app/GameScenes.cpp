/*
 * Runs the set-up of the features one after another in a fixed list: scenes are defined, templates
 * registered and step lists filled, and the two ad objects are created last. Nothing is passed
 * from one call to the next and nothing is returned, so what the calls set up is kept outside this
 * function. It has to run before the first LoadScene.
 */
#include "app/GameScenes.h"

#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/ads_analytics/ads/AdsController.h"
#include "game/ads_analytics/panel/CrossAdPanelTemplate.h"
#include "game/ads_analytics/spinner/SpinnerTemplate.h"
#include "game/ads_analytics/video_popup/VideoPopupTemplate.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/arena/board/ArenaTemplates.h"
#include "game/campaign/scene/CampaignTemplates.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/events/scene/EventsTemplates.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/home/scene/HomeScenes.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/packs/combo_templates/ComboTemplates.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/packs/scene/PacksSteps.h"
#include "game/packs/week_sales/WeekSalesTemplate.h"
#include "game/pvp/lobby/LobbyTemplates.h"
#include "game/pvp/recorder/RecorderTemplate.h"
#include "game/pvp/results/PvpResultsTemplate.h"
#include "game/pvp/room_board/RoomBoardTemplate.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/shop/scene/ShopTemplates.h"
#include "game/stage/scene/GameScene.h"
#include "game/stage_boards/scene/EndgameScene.h"
#include "game/ui/templates/PooledMarks.h"
#include "game/upgrades/scene/UpgradeTemplates.h"

namespace app {

// A new feature joins the game by its header above and a call in this list. No build index is
// passed to the Define calls, so the index a scene gets is settled inside the called functions.
void DefineGameScenes() {
  DefineMenuScene();
  DefineHomeScene();
  PooledMarks::Register();
  RegisterCampaignTemplates();
  FillCampaignDailySteps();
  RegisterDailyTemplates();
  FillDailySteps();
  RegisterEventsTemplates();
  FillEventsDailySteps();
  FillEventsStoreGrants();
  RegisterHangarTemplates();
  RegisterUpgradeTemplates();
  RegisterShopTemplates();
  FillShopSteps();
  FillPacksDailySteps();
  RegisterComboTemplates();
  RegisterGiftShopTemplates();
  RegisterWeekSalesTemplate();
  RegisterOnlineTemplates();
  RegisterRankTemplates();
  FillRankSteps();
  RegisterArenaTemplates();
  RegisterPvPTemplates();
  RegisterMatchDisplayTemplate();
  RegisterRoomBoardTemplate();
  RegisterPvpResultsTemplate();
  DefineGameScene();
  DefineEndgameScene();  // also the templates of the in-stage boards
  RegisterCrossAdPanel();
  RegisterSupplyGiftResets();
  RegisterSpinnerTemplate();
  RegisterVideoPopupTemplate();
  // The ad caller and the primary ad network live for the whole run, from before the first scene.
  AdsCaller::CreateInstance();
  // Runs after AdsCaller::CreateInstance(). Nothing is kept here from either call, so this
  // function has no handle to release.
  AdsController::CreateInstance();
}

}  // namespace app
