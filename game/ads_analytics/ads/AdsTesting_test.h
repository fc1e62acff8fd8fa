#pragma once
// A headless run with both ad networks played locally (loading at once, videos of 0.1 s),
// the device online, and the ad caller and both adapters made as the start-up makes them.
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/ads_analytics/ads/AdsController.h"
#include "game/ads_analytics/ads/FallbackAds.h"
#include "game/records/analytics/AnalyticsTesting_test.h"

namespace ads_testing {

// `primary` and `fallback`: more members of each network's settings, as JSON ("" for none).
inline std::string Settings(const std::string& primary, const std::string& fallback) {
  const auto section = [](const std::string& extra) {
    return R"({"loadSeconds": 0, "rewardedSeconds": 0.1, "interstitialSeconds": 0.1)" +
           (extra.empty() ? std::string() : ", " + extra) + "}";
  };
  return R"({"ads.primary": )" + section(primary) + R"(, "ads.fallback": )" + section(fallback) + "}";
}

class AdsRun : public analytics_testing::AnalyticsRun {
 public:
  explicit AdsRun(const std::string& primary = "", const std::string& fallback = "")
      : AnalyticsRun(Settings(primary, fallback)) {
    AdsCaller::CreateInstance();
    AdsController::CreateInstance();
    engine::GameObject::Create("FallbackAds").AddComponent<FallbackAds>();
  }

  // A few frames with time for the networks' threads, for tests that nothing more comes.
  void PumpAWhile() {
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Past the three-minute hold on interstitials.
  void PassTheHold() { Frames(static_cast<int>(AdsCaller::kHoldSeconds * 60) + 2); }

  engine::PlatformServices& platform() { return *world().services().Find<engine::PlatformServices>(); }
  engine::TimedAdScreen& screen() { return dynamic_cast<engine::TimedAdScreen&>(platform().adScreen()); }
};

}  // namespace ads_testing
