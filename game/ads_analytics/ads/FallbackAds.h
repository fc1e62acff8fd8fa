#pragma once
// The fallback ad network, for rewarded videos only: the ad caller turns to it when the
// primary network has none loaded. It tries its placements in order, maps the network's show
// result (0 failed, 1 skipped, 2 finished) to a success flag, and is always ready for a
// premium member, who is granted the video without one. It sits on the start-up scene and
// lives for the whole run.
//
// A show's callbacks hear one result: they are dropped once the video finished or failed,
// so a late or repeated notice of the network grants nothing twice.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
enum class ShowResult;
class PlacementAds;
}  // namespace engine

class FallbackAds : public engine::Component {
 public:
  using ShowAdFinishCallback = std::function<void(engine::ShowResult)>;
  using ShowAdStartCallback = std::function<void()>;

  std::string gameId;
  std::vector<std::string> allRewardedVideoId{"rewardedVideo", "rewardedVideo2"};
  bool enableTestMode = false;
  ShowAdFinishCallback finishCallback;
  ShowAdStartCallback startCallback;
  ShowAdStartCallback errorCallback;

  static FallbackAds* instance();

  bool IsRewardedVideoReady() const;
  void ShowRewardedVideo(std::function<void()> startCallBack, std::function<void(bool)> finishCallBack);
  // Keeps the callbacks and shows the first ready placement; nothing when none is ready.
  void Show(ShowAdFinishCallback finish, ShowAdStartCallback start, ShowAdStartCallback error);

  void OnPlacementReady(const std::string& placementId);
  void OnPlacementStarted(const std::string& placementId);
  void OnPlacementFinished(const std::string& placementId, engine::ShowResult result);
  void OnNetworkError(const std::string& message);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  void ClearCallbacks();
  static engine::PlacementAds* Placements();
};
