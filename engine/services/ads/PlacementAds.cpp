/*
 * Keeps one rewarded AdObject per named placement and turns its notices into listener calls.
 * Initialize starts the loads, and after a failed load or a finished show Load replaces the object
 * with a fresh one, so the cycle goes on by itself.
 */
#include "engine/services/ads/PlacementAds.h"

namespace engine {

PlacementAds::PlacementAds(AdNetwork& network, std::vector<std::string> placements) : network_(network) {
  // Creates an entry without an ad, which reads as "not available" until Initialize loads it.
  for (auto& name : placements) placements_[std::move(name)];
}

void PlacementAds::Initialize(const std::string& /*gameId*/, bool /*testMode*/) {
  network_.Initialize([this](bool started) {
    if (!started) {
      if (listener_.error) listener_.error("the fallback ad network could not start");
      return;
    }
    for (const auto& [name, placement] : placements_) Load(name);
  });
}

void PlacementAds::Load(const std::string& name) {
  Placement& placement = placements_.at(name);
  placement.earned = false;
  const auto finished = [this, name](ShowResult result) {
    if (listener_.finished) listener_.finished(name, result);
    // Runs after the listener has heard the result, and resets earned for the next video.
    Load(name);  // the network fetches the next video on its own
  };
  AdNotices notices;
  notices.loaded = [this, name] {
    if (listener_.ready) listener_.ready(name);
  };
  // The listener is not told of an empty load; retries are paced by the network's load time.
  notices.failedToLoad = [this, name](const std::string&) { Load(name); };
  notices.opening = [this, name] {
    if (listener_.started) listener_.started(name);
  };
  notices.earnedReward = [this, name] { placements_.at(name).earned = true; };
  notices.closed = [this, name, finished] {
    // The reward, if any, has arrived by now, so a missing one means the video was cut short.
    finished(placements_.at(name).earned ? ShowResult::Finished : ShowResult::Skipped);
  };
  notices.failedToShow = [finished](const std::string&) { finished(ShowResult::Failed); };
  // Assigning destroys the previous ad object, which drops its notices still on their way.
  placement.ad = std::make_unique<AdObject>(network_, AdFormat::Rewarded, name, std::move(notices));
  placement.ad->Load();
}

bool PlacementAds::IsReady(const std::string& placement) const {
  const auto found = placements_.find(placement);
  return found != placements_.end() && found->second.ad && found->second.ad->IsLoaded();
}

void PlacementAds::Show(const std::string& placement) {
  const auto found = placements_.find(placement);
  if (found == placements_.end() || !found->second.ad) {
    if (listener_.finished) listener_.finished(placement, ShowResult::Failed);
    return;
  }
  found->second.ad->Show();
}

std::string PlacementAds::PlacementState(const std::string& placement) const {
  const auto found = placements_.find(placement);
  if (found == placements_.end() || !found->second.ad) return "not available";
  // A placement whose video is playing also reads as "loading", since showing uses up the loaded
  // ad.
  return found->second.ad->IsLoaded() ? "ready" : "loading";
}

}  // namespace engine
