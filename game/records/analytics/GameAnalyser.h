#pragma once
// The analytics-service channel. Every event waits as a pending action until the service is
// usable (its dependency check succeeded) and the device is online, then goes out in the order
// raised. The check answers on the service's own thread; there it only sets the three flags
// below and hands the rest to the main thread. Offline after the service became usable, one
// routine waits for the network and then sends what queued meanwhile. Nothing is stored.
//
//   GameAnalyser::Initialize();                    // start-up and each home-scene load
//   GameAnalyser::LogEventUpgradeRankShip(4, 2);   // "rank_of_ships" {"index": 4, "rank": 2}
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/analytics/DependencyStatus.h"
#include "game/foundation/debug/Singleton.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/analytics/TestFeature.h"

class GameAnalyser : public Singleton<GameAnalyser> {
 public:
  // Written by the dependency check's thread, read on the main thread.
  struct CheckFlags {
    std::atomic<bool> isIniting = false;
    std::atomic<engine::DependencyStatus> dependencyStatus = engine::DependencyStatus::UnavailableOther;
    std::atomic<bool> SafeUseFirebase = false;
  };

  std::deque<std::function<void()>> m_queueActionFirebase;
  bool isInit = false;
  bool waitReconnect = false;
  std::shared_ptr<CheckFlags> flags = std::make_shared<CheckFlags>();

  static void Initialize();
  // Whether the service was found usable.
  static bool IsReady();
  void Init();

  // ---- events ----
  static void LogEventPlayStage(int stageIndex, int stageMode);
  static void LogEventPlayStageVictory(int stageIndex, int stageMode);
  static void LogEventPlayStageDefeat(int stageIndex, int stageMode);
  static void LogEventPlayStageQuit(int stageIndex, int stageMode);
  static void LogEventCrossAdsShow(const std::string& adPos, const std::string& adName);
  static void LogEventCrossAdsClick(const std::string& adPos, const std::string& adName);
  // The offer popups: "type" is the popup position when the event goes out; packPos is not sent.
  static void LogEventShowPackBeginer(int packPos);
  static void LogEventClickBuyPackBeginer(int packPos);
  static void LogEventShowPackDefeatBoss(int packPos);
  static void LogEventClickBuyPackDefeatBoss(int packPos);
  static void LogEventShowPackUnlockZone(int packPos);
  static void LogEventClickBuyPackUnlockZone(int packPos);
  static void LogEventShowPackMoreCoins(int packPos);
  static void LogEventClickBuyPackMoreCoins(int packPos);
  static void LogEventShowPackMoreGems(int packPos);
  static void LogEventClickBuyPackMoreGems(int packPos);
  static void LogEventUpgradeRankShip(int indexShip, int rankShip);
  static void LogEventUpgradeRankDrone(int indexDrone, int rankDrone);
  static void LogEventUpgradeTechLab(int level);
  // `type`: a PurchaseType value.
  static void LogEventUnlockShip(int type, int idx);
  static void LogEventUnlockDrone(int type, int idx);
  static void LogEventShowRewardedVideo(AdPos adPos);
  static void LogEventShowRewardedVideoType(const std::string& type);
  // Days 2 to 9 only.
  static void LogEventDay1StageTarget(int day, int stageTarget);
  // Only for a device in a gift language (English, Japanese, Korean).
  static void LogEventFirstPurchaseWithDay(int day);
  static void LogEventFirstPurchaseWithStageTarget(int stageTarget);

  // "EndGame" in the results scene, else the name of the board on top.
  static std::string GetCurrentPopupPosition();
  static bool IsHasGiftLanguages();

  // ---- the queue ----
  void CheckFirebaseAnalyticsLog(std::function<void()> action);
  void WaitLogEventFirebase(std::function<void()> action);
  void FirebaseLogQueueAction();

 private:
  engine::Routine IEWaitInternetReconnect();
};
