#pragma once
// The idle time rewards' speed-up popup, inside the log-in gift board: a free hour of x3
// speed-up each time the waiting time has passed (else for a rewarded video), at most nine
// claims ever; a 30-day pack and a permanent speed-up for real money.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/boards/Popup.h"

namespace engine {
struct PurchaseResult;
}

class Popup_BuySpeed : public Popup {
 public:
  static constexpr std::array<double, 2> addDurations = {3600, 2592000};  // a claim, the month pack
  static constexpr int idPurchase = 62;                                   // the month pack's product
  static constexpr int MaxStockFreeGems = 9;
  static constexpr double timeUpdate = 1;
  static constexpr const char* keySysTime = "TIME_SPEED_FREE";
  static constexpr const char* keyStocks = "FREE_SPEED_STOCKS";
  static constexpr int monthVipPoints = 24;
  static inline double totalSecs = 0;

  // ---- scene data ----
  std::function<void()> onBuy;  // the board rewrites its rate labels
  std::array<engine::Ref<engine::TextLabel>, 2> textVipPoints;
  std::array<engine::Ref<engine::TextLabel>, 2> textPrices;
  engine::Ref<engine::TextLabel> textDuration;
  engine::Ref<engine::TextLabel> textTimeAds;
  engine::Ref<engine::TextLabel> textFreeCost;
  engine::Ref<engine::GameObject> loadingObject;
  bool isForeverPack = false;

  // Seconds between two claims without a video: 5 hours, 3 for a premium member.
  static double timeAds();
  static int FreeGemStocks();
  static void SetFreeGemStocks(int value);
  // The wait since the last claim is over (or there was none); a clock set back before the
  // last claim starts the wait over from now.
  static bool IsTimeAdsReady();
  // One claim: an hour more of speed-up.
  void Claim();

  void OnEnable() override;
  void OnPressedButtonWatchVideo();
  void OnPressedButtonMonthPack();
  void OnPressedButtonForeverPack();
  void OnPurchased(const engine::PurchaseResult* result);
  void UpdateVideoButton();

 private:
  engine::Routine Timer();
  engine::Routine ShowPrices();
  static std::string ClaimsText();
  static std::string WaitLeft();
};
