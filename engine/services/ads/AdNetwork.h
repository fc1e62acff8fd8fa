#pragma once
// One ad network, played locally: the primary network ("ads.primary") or the fallback one
// ("ads.fallback"), each with its own settings:
//
//   "fillRate" (0..1, default 1): how often a load finds an ad;
//   "loadSeconds" (default 1): how long a load takes, on the network's own thread;
//   "failInit", "failShow": the network cannot start, or a loaded ad fails to show;
//   "rewardedSeconds" (15), "interstitialSeconds" (5): how long a shown ad plays;
//   "reportTwice": the network reports every notice twice, as real ones sometimes do.
//
// Notices reach the main thread through the main-thread queue; each notice of a load or a
// show is delivered once, however often the network reports it.
#include <atomic>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/ads/AdScreen.h"
#include "engine/services/standins/ServiceThread.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

// What an ad object reports, each on the main thread. Absent ones are not called.
struct AdNotices {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void()> earnedReward;  // rewarded ads watched to their end
  std::function<void()> paid;          // interstitials shown: the ad-revenue report
  std::function<void()> closed;
};

class AdNetwork;

// One ad of one unit: load it, show it once it is loaded, destroy it. After a show the
// object holds no ad; loading it again fetches the next one. Main thread only.
class AdObject {
 public:
  AdObject(AdNetwork& network, AdFormat format, std::string unitId, AdNotices notices);
  ~AdObject();  // destroys: notices still on their way are dropped
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  void Load();
  bool IsLoaded() const;
  void Show();
  void Destroy();
  const std::string& unitId() const { return unitId_; }

 public:
  struct State;

 private:
  AdNetwork& network_;
  AdFormat format_;
  std::string unitId_;
  std::shared_ptr<State> state_;
};

class AdNetwork {
 public:
  // section: "ads.primary" or "ads.fallback".
  AdNetwork(std::string section, const StandInSettings& settings, MainThreadQueue& mainThread, AdScreen& screen,
            unsigned seed);

  // done(started) on the main thread.
  void Initialize(std::function<void(bool)> done);
  bool IsInitialized() const { return initialized_; }

 private:
  friend class AdObject;
  // Reports a notice to the main thread (twice when the settings say so).
  void Report(std::function<void()> notice);
  // On the network's thread after the load time: whether an ad was found.
  void Fetch(std::function<void(bool filled)> done);

  std::string section_;
  MainThreadQueue& mainThread_;
  AdScreen& screen_;
  double fillRate_;
  bool failInit_;
  bool failShow_;
  bool reportTwice_;
  double rewardedSeconds_;
  double interstitialSeconds_;
  std::atomic<bool> initialized_ = false;
  std::mutex randomMutex_;
  std::mt19937 random_;
  ServiceThread thread_;
};

}  // namespace engine
