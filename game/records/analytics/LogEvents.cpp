/*
 * Builds the name, parameters and optional sum value of each app event and passes them to the
 * social network's SDK. Most senders go through Send, which looks the network up, tests the
 * condition bits and drops the event if one fails. Stage results make the same test once for up to
 * two events, and the SDK's purchase event skips it. The remaining hooks at the end send nothing;
 * some write a line to the debug log. Zone, mode and stage texts come from shared helpers, so a
 * change there alters several events at once.
 */
#include "game/records/analytics/LogEvents.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/Network.h"
#include "game/records/analytics/AdsSettings.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Morvix::Utility::Debug;

// The send conditions, tested in this order.
enum Condition : unsigned { kInitialized = 1, kOnline = 2, kNotPremium = 4 };
// Bit masks: kIO is 1 | 2 = 3 and kIOP is 3 | 4 = 7, so Passes can test each condition by itself.
constexpr unsigned kIO = kInitialized | kOnline;
constexpr unsigned kIOP = kIO | kNotPremium;
// The value to sum for events that are counted; the others pass nullopt, which means no value at
// all, not zero.
constexpr std::optional<float> kSum = 1.0f;

// Null when no platform services are registered; every sender then does nothing.
engine::SocialNetwork* Social() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->social() : nullptr;
}

// Looks only at the bits that are set. A mask of 0 passes whatever the state, which is how
// "FirstPurchase" goes out unconditionally.
bool Passes(const engine::SocialNetwork& social, unsigned conditions) {
  if ((conditions & kInitialized) && !social.IsInitialized()) return false;
  if ((conditions & kOnline) && !Network::InternetAccess()) return false;
  if ((conditions & kNotPremium) && GameDatas::IsProVersion()) return false;
  return true;
}

// The caller has built the whole parameter table before the conditions are tested, so a dropped
// event costs that work too.
void Send(unsigned conditions, const std::string& name, const engine::EventParameters& parameters,
          std::optional<float> valueToSum) {
  engine::SocialNetwork* social = Social();
  if (!social || !Passes(*social, conditions)) return;
  social->LogAppEvent(name, valueToSum, parameters);
}

// 0 is normal, 1 hard, and any other number, negatives included, nightmare.
std::string ModeName(int mode) { return mode == 0 ? "NORMAL" : mode == 1 ? "HARD" : "NIGHTMARE"; }
std::string Number(int value) { return std::to_string(value); }
// The ten stages of the decade of `stageIndex`, "11_20" for stage index 12.
std::string Decade(int decade) { return Number(10 * decade + 1) + "_" + Number(10 * decade + 10); }

// The mode goes into the event name, the decade into the key and the stage into the value. Stage
// index 12 in mode 1 with the gems key: 12 / 10 = 1 gives "11_20", so "MODE_HARD" carries
// {"CONTINUE_WITH_GEMS_11_20": "Stage_13"}.
void Continue(const char* key, int stageIndex, int modeIndex) {
  Send(kInitialized, "MODE_" + ModeName(modeIndex),
       {{std::string(key) + Decade(stageIndex / 10), "Stage_" + Number(stageIndex + 1)}}, kSum);
}

// All unlocks and shop purchases share one event name; the key tells the kind and the value the
// item.
void Purchased(const std::string& key, const std::string& value) {
  Send(kInitialized, "PURCHASED", {{key, value}}, kSum);
}

// The five zone keys of a stage event, the stage's own decade holding its number.
engine::EventParameters Zones(int stageIndex) {
  engine::EventParameters zones;
  // The bound is inclusive, and each zone gets its key on every event. For stage index 12 the key
  // "ZONE_11_20" holds "STAGE_13". An index past the last zone matches no key, so its number is
  // not sent.
  for (int zone = 0; zone <= Stage_Datas::MAX_ZONE_INDEX; ++zone)
    zones.push_back({"ZONE_" + Decade(zone), zone == stageIndex / 10 ? "STAGE_" + Number(stageIndex + 1) : ""});
  return zones;
}

// Debug log only; nothing reaches the SDK through Mark.
void Mark(const char* name) { Debug::Log(name); }
void Mark(const char* name, int index) { Debug::LogFormat("{0} {1}", name, index); }

}  // namespace

void LogEvents::LogEventContinueByGems(int stageIndex, int modeIndex) {
  Continue("CONTINUE_WITH_GEMS_", stageIndex, modeIndex);
}
void LogEvents::LogEventContinueByAds(int stageIndex, int modeIndex) {
  Continue("CONTINUE_WITH_VIDEO_", stageIndex, modeIndex);
}

// Item and pack numbers go out as given, index 3 as "Player_3", while stage indexes are raised by
// one.
void LogEvents::LogEventBuyPlayers(int playerIndex) {
  Mark("LogEventBuyPlayers", playerIndex);
  Purchased("PLAYERS", "Player_" + Number(playerIndex));
}
void LogEvents::LogEventBuyDrones(int droneIndex) {
  Mark("LogEventBuyDrones", droneIndex);
  Purchased("DRONES", "Drone_" + Number(droneIndex));
}
void LogEvents::LogEventBuyDroids(int droidIndex) {
  Mark("LogEventBuyDroids", droidIndex);
  Purchased("DROIDS", "Droid_" + Number(droidIndex));
}
void LogEvents::LogEventBuyInShopEnergy(int pack) { Purchased("ENERGY", "Pack_" + Number(pack)); }
void LogEvents::LogEventBuyInShopGems(int pack) { Purchased("GEMS", "Pack_" + Number(pack)); }
void LogEvents::LogEventBuyInShopCoins(int pack) { Purchased("COINS", "Pack_" + Number(pack)); }
// Group 0 is resources, 1 devices and any other drone cards: group 1, pack 3 sends {"DEVICES":
// "Pack_Sale_3"}. The sale value is not sent.
void LogEvents::LogEventBuyInShopSales(int group, int pack, int /*saleValue*/) {
  Purchased(group == 0 ? "RESOURCES" : group == 1 ? "DEVICES" : "DRONE_CARDS", "Pack_Sale_" + Number(pack));
}

void LogEvents::LogEventUseFutures(TestFeature feature) {
  const std::string name(ToString(feature));
  Debug::Log("LogEventUseFutures " + name);
  // The feature's name serves as both key and value.
  Send(kIO, "FEATURES", {{name, name}}, kSum);
}

void LogEvents::LogEventShowRewardedVideo(AdPos position) {
  // Comes before the conditions because that channel queues while offline, whereas the event below
  // is dropped.
  GameAnalyser::LogEventShowRewardedVideo(position);
  // Places numbered up to 9 are "Group1", from 10 on "Group2". The split rests on the numbering of
  // AdPos, so inserting a value there can move places to the other group.
  Send(kIO, "RewardedVideo", {{static_cast<int>(position) <= 9 ? "Group1" : "Group2", std::string(ToString(position))}},
       kSum);
}

// Every play-mode event ends here. The debug line is written even when the conditions then drop
// the event.
void LogEvents::LogPlayModeEvent2(const std::string& mode) {
  Debug::Log("GAME_MODE Modes=" + mode);
  Send(kIO, "GAME_MODE", {{"Modes", mode}}, std::nullopt);
}
// The index and level stay behind: all challenges count as the one mode "Challange". The boss
// event below does the same.
void LogEvents::LogPlayChallangeEvent(int /*challangeIndex*/, int /*challangeLv*/) { LogPlayModeEvent2("Challange"); }
void LogEvents::LogPlayFightBossModeEvent(int /*bossIndex*/) { LogPlayModeEvent2("FightBoss"); }
void LogEvents::LogPlaySurvivalModeEvent() { LogPlayModeEvent2("Survival"); }
void LogEvents::LogPlayEndlessModeEvent() { LogPlayModeEvent2("Endless"); }
void LogEvents::LogPlayArenaModeEvent() { LogPlayModeEvent2("Arena"); }
void LogEvents::LogPlayModeEvent(const std::string& mode, int /*lv*/) { LogPlayModeEvent2(mode); }

void LogEvents::LogStageCompleteEvent(int stageIndex, int modeIndex, bool victory) {
  engine::SocialNetwork* social = Social();
  // Tested once for both events, so a defeat never sends one without the other because of a
  // condition.
  if (!social || !Passes(*social, kIO)) return;
  const auto send = [&](const char* kind) {
    // Whether the stage is a branch is read from Stage_Datas at this moment, not passed in, so
    // call this while the finished stage is still the current one there.
    const char* place = Stage_Datas::IsBranch() ? "STAGEBRANCH_" : "STAGE_";
    social->LogAppEvent(std::string(kind) + place + ModeName(modeIndex), kSum, Zones(stageIndex));
  };
  // Sent for wins and losses alike, so it counts all finished plays. A defeat in mode 0 sends
  // "PLAY_STAGE_NORMAL", then "DEFEAT_STAGE_NORMAL".
  send("PLAY_");
  if (!victory) send("DEFEAT_");
}

void LogEvents::LogCheatTimeEvent() { Send(kIO, "LogCheatEvent", {}, std::nullopt); }
void LogEvents::LogOpenPremiumBoardEvent() { Send(kIO, "OpenPremiumBoard", {}, std::nullopt); }
void LogEvents::LogEventAdsCrossShow() { Send(kIOP, "AdsCrossShow", {}, std::nullopt); }
void LogEvents::LogEventAdsCrossClicked(const std::string& /*linkName*/) {
  // The parameter comes from the settings, whichever link was clicked.
  Send(kIOP, "AdsCrossClicked", {{"AppLink", AdsSettings::Current().appLinkName}}, std::nullopt);
}
void LogEvents::LogEventShowVideoRewards() { Send(kIOP, "ShowVideoRewards", {}, std::nullopt); }

void LogEvents::LogPurchasedEvent(const std::string& contentId, const std::string& currency, double price) {
  Debug::Log("LogPurchasedEvent " + contentId + " " + currency + " " + std::to_string(price));
  // Bypasses Send, so being offline or not initialized does not hold a purchase back here; only a
  // missing network object does.
  if (engine::SocialNetwork* social = Social())
    social->LogPurchase(price, currency, {{"fb_content_id", contentId}, {"fb_currency", currency}});
  // Outside the if, and run for each purchase; nothing here remembers an earlier one.
  LogFirstPurchasedEvent();
}

void LogEvents::LogFirstPurchasedEvent() {
  // Cuts the fraction off toward zero, so 2.9 days since the install is reported as day 2.
  const auto day = static_cast<std::int64_t>(std::trunc(GameDatas::GetInstallDays()));
  Send(0, "FirstPurchase", {{"Day", day}, {"Stage", std::int64_t{Stage_Datas::StageTarget()}}}, kSum);
}

// ---- without effect ----

void LogEvents::LogPurchased(const std::string&, double, const std::string&) {}
// Parameters without names mark hooks that ignore their input; calling them changes nothing.
void LogEvents::LogIAPConversionRateEvent(int, int, int, int, float) {}
void LogEvents::LogClickPlay() {}
void LogEvents::LogTutEvent(int, const std::string&, float) {}

void LogEvents::LogEventSessionMenuStart() {}
// The text is typed by hand, so renaming the method does not change what the debug log shows.
void LogEvents::LogEventTutUseDroneSkillStart() { Mark("LogEventTutUseDroneSkillStart"); }
void LogEvents::LogEventTutUseDroneSkillEnd() { Mark("LogEventTutUseDroneSkillEnd"); }
void LogEvents::LogEventTutSelectItemStart() { Mark("LogEventTutSelectItemStart"); }
void LogEvents::LogEventTutSelectItemEnd() { Mark("LogEventTutSelectItemEnd"); }
void LogEvents::LogEventTutClickBtnPlay() { Mark("LogEventTutClickBtnPlay"); }
void LogEvents::LogEventTutClickBtnOpenTalent() {}
void LogEvents::LogEventTutClickBtnTalent() {}
void LogEvents::LogEventTutClickBtnExitTalent() {}
void LogEvents::LogEventClickBtnExitTalent() {}
void LogEvents::LogEventTutUseTalent() { Mark("LogEventTutUseTalent"); }
void LogEvents::LogEventClickBtnUseTalent() { Mark("LogEventClickBtnUseTalent"); }
void LogEvents::LogEventTouchTwoFingersUseTalent() { Mark("LogEventTouchTwoFingersUseTalent"); }
void LogEvents::LogEventTutChangeGameSpeed() { Mark("LogEventTutChangeGameSpeed"); }
void LogEvents::LogEventClickAcceptGameSpeed() { Mark("LogEventClickAcceptGameSpeed"); }
void LogEvents::LogEventClickBtnPauseToChangeGameSpeed() {}
void LogEvents::LogEventClickBtnPauseResumeGameSpeed() {}
void LogEvents::LogEventFocusAbilityToPlay() {}
void LogEvents::LogEventChangedGameSpeedQuick() { Mark("LogEventChangedGameSpeedQuick"); }
void LogEvents::LogEventChangedGameSpeedWhenPause() {}

// Writes the index as well: stage index 4 gives "LogEventMapLoaded 4".
void LogEvents::LogEventMapLoaded(int stageIndex) { Mark("LogEventMapLoaded", stageIndex); }
void LogEvents::LogEventClickBtnPlayBefore(int) {}
void LogEvents::LogEventPlayBeforeResuftSuccess(int) {}
void LogEvents::LogEventPlayBeforeResuftFailed(int) {}
void LogEvents::LogEventPlayBeforeResuftNoData(int) {}
void LogEvents::LogEventPlayBeforeResuftSignInFailed(int) {}
void LogEvents::LogEventClickBtnStartPlay(int) {}
void LogEvents::LogEventDie(int) {}
void LogEvents::LogEventClickBtnRebornContinue(int) {}
void LogEvents::LogEventTutEndgameContinue(int) {}
void LogEvents::LogEventClickBtnEndgameContinue(int) {}
void LogEvents::LogEventOpenBoardStage(int) {}
void LogEvents::LogEventClickBtnPlayStage(int) {}
void LogEvents::LogEventClickBtnOpenTalent(int) {}
void LogEvents::LogEventUseTalentStage(int) {}
void LogEvents::LogEventUseDroneSkillStage(int) {}
void LogEvents::LogEventEndgameLoaded(int) {}
void LogEvents::LogEventClickBtnEndgameReplay(int) {}
void LogEvents::LogEventClickBtnEndgameBack(int) {}
void LogEvents::LogEventClickBtnPause(int) {}
void LogEvents::LogEventClickBtnResumeGame(int) {}
void LogEvents::LogEventClickBtnQuitMissions(int) {}
void LogEvents::LogEventClickBtnUpdateFromBoardStage(int) {}
void LogEvents::LogEventClickBtnExitPopupNotstrongest(int) {}

// Start and end each write their own line with the index, so the debug log shows whether a
// transform step was completed.
void LogEvents::LogEventTutTransformPlayerStart(int index) { Mark("LogEventTutTransformPlayerStart", index); }
void LogEvents::LogEventTutTransformPlayerEnd(int index) { Mark("LogEventTutTransformPlayerEnd", index); }
void LogEvents::LogEventTransformPlayerCountStage(int, int) {}
void LogEvents::LogEventTransformPlayerCountStageByUi(int, int) {}
void LogEvents::LogEventClickBtnSelectTalent(int) {}
void LogEvents::LogEventPlayWithAbility(int) {}
