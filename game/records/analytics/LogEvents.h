#pragma once
// The app-event channel: the game's events to the social network's SDK, each a name, a
// value to sum (1 or none) and a table of text or integer parameters. Nothing is kept or
// queued: an event whose send conditions fail when it is raised is dropped. The conditions,
// tested in this order: I the social SDK is initialized, O the device is online, P the
// player is no premium member. The purchase events test none.
//
//   LogEvents::LogEventContinueByGems(0, 0);  // "MODE_NORMAL" {"CONTINUE_WITH_GEMS_1_10": "Stage_1"}
//
// The funnel hooks of the tutorials and the stage send nothing; those the game had marked
// before still write their name to the debug log.
#include <string>

#include "game/records/analytics/AdPos.h"
#include "game/records/analytics/TestFeature.h"

class LogEvents {
 public:
  // ---- sending ----
  // A continue paid with gems, or by a video, in a campaign stage: condition I.
  static void LogEventContinueByGems(int stageIndex, int modeIndex);
  static void LogEventContinueByAds(int stageIndex, int modeIndex);
  // Unlocks and shop purchases, "PURCHASED": condition I.
  static void LogEventBuyPlayers(int playerIndex);
  static void LogEventBuyDrones(int droneIndex);
  static void LogEventBuyDroids(int droidIndex);
  static void LogEventBuyInShopEnergy(int pack);
  static void LogEventBuyInShopGems(int pack);
  static void LogEventBuyInShopCoins(int pack);
  static void LogEventBuyInShopSales(int group, int pack, int saleValue);
  // I and O.
  static void LogEventUseFutures(TestFeature feature);
  // The analytics service hears the place first, whatever the conditions; then I and O.
  static void LogEventShowRewardedVideo(AdPos position);
  static void LogPlayModeEvent2(const std::string& mode);
  static void LogPlayChallangeEvent(int challangeIndex, int challangeLv);
  static void LogPlayFightBossModeEvent(int bossIndex);
  static void LogPlaySurvivalModeEvent();
  static void LogPlayEndlessModeEvent();
  static void LogPlayArenaModeEvent();
  static void LogPlayModeEvent(const std::string& mode, int lv);
  // A finished campaign stage: "PLAY_STAGE_<mode>", and on a defeat "DEFEAT_STAGE_<mode>"
  // after it ("...STAGEBRANCH..." for a branch stage), each with the five zone keys.
  static void LogStageCompleteEvent(int stageIndex, int modeIndex, bool victory);
  static void LogCheatTimeEvent();
  static void LogOpenPremiumBoardEvent();
  // I, O and P.
  static void LogEventAdsCrossShow();
  // "AppLink" carries the promoted app's short name (a setting); the link is not sent.
  static void LogEventAdsCrossClicked(const std::string& linkName);
  static void LogEventShowVideoRewards();
  // No condition: the SDK's purchase event, then "FirstPurchase" (on every purchase).
  static void LogPurchasedEvent(const std::string& contentId, const std::string& currency, double price);
  static void LogFirstPurchasedEvent();

  // ---- without effect ----
  static void LogPurchased(const std::string& packageName, double priceAmount, const std::string& priceCurrency);
  static void LogIAPConversionRateEvent(int shopGifts, int shopGems, int shopSales, int shopCoins, float valToSum);
  static void LogClickPlay();
  static void LogTutEvent(int index, const std::string& eventName, float valueToSum);

  static void LogEventSessionMenuStart();
  static void LogEventTutUseDroneSkillStart();
  static void LogEventTutUseDroneSkillEnd();
  static void LogEventTutSelectItemStart();
  static void LogEventTutSelectItemEnd();
  static void LogEventTutClickBtnPlay();
  static void LogEventTutClickBtnOpenTalent();
  static void LogEventTutClickBtnTalent();
  static void LogEventTutClickBtnExitTalent();
  static void LogEventClickBtnExitTalent();
  static void LogEventTutUseTalent();
  static void LogEventClickBtnUseTalent();
  static void LogEventTouchTwoFingersUseTalent();
  static void LogEventTutChangeGameSpeed();
  static void LogEventClickAcceptGameSpeed();
  static void LogEventClickBtnPauseToChangeGameSpeed();
  static void LogEventClickBtnPauseResumeGameSpeed();
  static void LogEventFocusAbilityToPlay();
  static void LogEventChangedGameSpeedQuick();
  static void LogEventChangedGameSpeedWhenPause();

  static void LogEventMapLoaded(int stageIndex);
  static void LogEventClickBtnPlayBefore(int stageIndex);
  static void LogEventPlayBeforeResuftSuccess(int stageIndex);
  static void LogEventPlayBeforeResuftFailed(int stageIndex);
  static void LogEventPlayBeforeResuftNoData(int stageIndex);
  static void LogEventPlayBeforeResuftSignInFailed(int stageIndex);
  static void LogEventClickBtnStartPlay(int stageIndex);
  static void LogEventDie(int stageIndex);
  static void LogEventClickBtnRebornContinue(int stageIndex);
  static void LogEventTutEndgameContinue(int stageIndex);
  static void LogEventClickBtnEndgameContinue(int stageIndex);
  static void LogEventOpenBoardStage(int stageIndex);
  static void LogEventClickBtnPlayStage(int stageIndex);
  static void LogEventClickBtnOpenTalent(int stageIndex);
  static void LogEventUseTalentStage(int stageIndex);
  static void LogEventUseDroneSkillStage(int stageIndex);
  static void LogEventEndgameLoaded(int stageIndex);
  static void LogEventClickBtnEndgameReplay(int stageIndex);
  static void LogEventClickBtnEndgameBack(int stageIndex);
  static void LogEventClickBtnPause(int stageIndex);
  static void LogEventClickBtnResumeGame(int stageIndex);
  static void LogEventClickBtnQuitMissions(int stageIndex);
  static void LogEventClickBtnUpdateFromBoardStage(int stageIndex);
  static void LogEventClickBtnExitPopupNotstrongest(int stageIndex);

  static void LogEventTutTransformPlayerStart(int index);
  static void LogEventTutTransformPlayerEnd(int index);
  static void LogEventTransformPlayerCountStage(int stageIndex, int count);
  static void LogEventTransformPlayerCountStageByUi(int stageIndex, int count);
  static void LogEventClickBtnSelectTalent(int talentIndex);
  static void LogEventPlayWithAbility(int abilityIndex);
};
