#pragma once
// The analytics channel of the social-network service; here only the funnel markers of the
// stage and its tutorials, and the play-mode events. Each hands its name (with the index,
// where it has one) to the debug log; no analytics event is sent.
#include <string>

class LogEvents {
 public:
  // The first load of campaign stage `_indexStage` (0 to 4).
  static void LogEventMapLoaded(int _indexStage);
  static void LogEventTutTransformPlayerStart(int index);
  static void LogEventTutTransformPlayerEnd(int index);
  static void LogEventTutUseDroneSkillStart();
  static void LogEventTutUseDroneSkillEnd();
  static void LogEventTutUseTalent();
  // The first talent use ever by the button, or by a second finger.
  static void LogEventClickBtnUseTalent();
  static void LogEventTouchTwoFingersUseTalent();
  static void LogEventTutChangeGameSpeed();
  static void LogEventClickAcceptGameSpeed();
  static void LogEventChangedGameSpeedQuick();
  // A droid, a drone or a ship unlocked.
  static void LogEventBuyDroids(int droidIndex);
  static void LogEventBuyDrones(int droneIndex);
  static void LogEventBuyPlayers(int shipId);
  // The stage entry board's item tutorial: its start, the first item chosen, the Play shown.
  static void LogEventTutSelectItemStart();
  static void LogEventTutSelectItemEnd();
  static void LogEventTutClickBtnPlay();
  // A challenge run or a boss fight started: the event "GAME_MODE" with "Modes" = "Challange"
  // or "FightBoss" (the challenge, its level and the boss are not sent).
  static void LogPlayChallangeEvent(int challange, int level);
  static void LogPlayFightBossModeEvent(int boss);
  // The first use of a feature ("EquipDevices", "BuySkin").
  static void LogEventUseFutures(const std::string& feature);
  // A completed store purchase: the product, the store's currency code and its price.
  static void LogPurchasedEvent(const std::string& contentId, const std::string& currency, double price);
};
