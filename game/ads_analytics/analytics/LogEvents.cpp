/*
 * Turns each funnel, tutorial and purchase event into one line of the debug log. Most methods pass
 * a fixed name, some with an index, to one of two small helpers, while those with text values
 * build their line themselves. Nothing is stored, so a rule such as "first time only" has to be
 * kept by the caller.
 */
#include "game/ads_analytics/analytics/LogEvents.h"

#include "game/foundation/debug/Debug.h"

namespace {

void Mark(const char* name) { Morvix::Utility::Debug::Log(name); }
// The name and index are joined by a space: stage 3 gives "LogEventMapLoaded 3".
void Mark(const char* name, int index) { Morvix::Utility::Debug::LogFormat("{0} {1}", name, index); }

}  // namespace

void LogEvents::LogEventMapLoaded(int _indexStage) { Mark("LogEventMapLoaded", _indexStage); }
void LogEvents::LogEventTutTransformPlayerStart(int index) { Mark("LogEventTutTransformPlayerStart", index); }
void LogEvents::LogEventTutTransformPlayerEnd(int index) { Mark("LogEventTutTransformPlayerEnd", index); }
void LogEvents::LogEventTutUseDroneSkillStart() { Mark("LogEventTutUseDroneSkillStart"); }
void LogEvents::LogEventTutUseDroneSkillEnd() { Mark("LogEventTutUseDroneSkillEnd"); }
void LogEvents::LogEventTutUseTalent() { Mark("LogEventTutUseTalent"); }
void LogEvents::LogEventClickBtnUseTalent() { Mark("LogEventClickBtnUseTalent"); }
void LogEvents::LogEventTouchTwoFingersUseTalent() { Mark("LogEventTouchTwoFingersUseTalent"); }
void LogEvents::LogEventTutChangeGameSpeed() { Mark("LogEventTutChangeGameSpeed"); }
void LogEvents::LogEventClickAcceptGameSpeed() { Mark("LogEventClickAcceptGameSpeed"); }
void LogEvents::LogEventChangedGameSpeedQuick() { Mark("LogEventChangedGameSpeedQuick"); }
void LogEvents::LogEventBuyDroids(int droidIndex) { Mark("LogEventBuyDroids", droidIndex); }
void LogEvents::LogEventBuyDrones(int droneIndex) { Mark("LogEventBuyDrones", droneIndex); }
void LogEvents::LogEventBuyPlayers(int shipId) { Mark("LogEventBuyPlayers", shipId); }

void LogEvents::LogEventTutSelectItemStart() { Mark("LogEventTutSelectItemStart"); }
void LogEvents::LogEventTutSelectItemEnd() { Mark("LogEventTutSelectItemEnd"); }
void LogEvents::LogEventTutClickBtnPlay() { Mark("LogEventTutClickBtnPlay"); }
// The arguments are left unnamed because the line carries the mode alone; every challenge and
// level logs the same text.
void LogEvents::LogPlayChallangeEvent(int /*challange*/, int /*level*/) { Mark("GAME_MODE Modes=Challange"); }
void LogEvents::LogPlayFightBossModeEvent(int /*boss*/) { Mark("GAME_MODE Modes=FightBoss"); }

// Built directly, since the helpers take a C string and a std::string does not convert to one.
void LogEvents::LogEventUseFutures(const std::string& feature) { Morvix::Utility::Debug::Log("LogEventUseFutures " + feature); }

void LogEvents::LogPurchasedEvent(const std::string& contentId, const std::string& currency, double price) {
  // std::to_string writes six decimals, so a price of 4.99 appears as 4.990000.
  Morvix::Utility::Debug::Log("LogPurchasedEvent " + contentId + " " + currency + " " + std::to_string(price));
}
