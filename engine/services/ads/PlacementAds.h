#pragma once
// The fallback network's face: rewarded placements by name rather than ad objects. Once
// initialized, the network keeps every placement loading on its own (again after a load
// that found nothing, and after each show); the listener hears when a placement is ready, when its video starts and
// how it finished (once each per show), and the network's errors. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads/AdNetwork.h"

namespace engine {

// How a shown video finished, in the network's numbers.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

struct PlacementListener {
  std::function<void(const std::string& placement)> ready;
  std::function<void(const std::string& placement)> started;
  std::function<void(const std::string& placement, ShowResult result)> finished;
  std::function<void(const std::string& message)> error;
};

class PlacementAds {
 public:
  PlacementAds(AdNetwork& network, std::vector<std::string> placements);

  void SetListener(PlacementListener listener) { listener_ = std::move(listener); }
  // The game id and test mode name the network's account, which the stand-in has no need of.
  void Initialize(const std::string& gameId, bool testMode);
  bool IsReady(const std::string& placement) const;
  // Shows a ready placement; one that is not ready finishes as failed.
  void Show(const std::string& placement);
  // "ready", "loading" or "not available" (a placement the network does not know).
  std::string PlacementState(const std::string& placement) const;

 private:
  struct Placement {
    std::unique_ptr<AdObject> ad;
    bool earned = false;
  };
  void Load(const std::string& name);

  AdNetwork& network_;
  std::map<std::string, Placement> placements_;
  PlacementListener listener_;
};

}  // namespace engine
