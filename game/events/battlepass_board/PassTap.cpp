/*
 * Decides from the row's flags what a tap may take and leaves the granting and marking to the
 * collect callback.
 */
#include "game/events/battlepass_board/PassTap.h"

#include "game/ads_analytics/ads/AdsCaller.h"

namespace PassTap {

void Free(const PassTrack& track, int row, int reached, const Collect& collect, const std::function<void()>& noVideo) {
  if (row > reached) return;
  const bool copiesFree = TakesVideoCopyFree();
  if (!track.isFree(row)) {
    // Multiple 2 takes the reward and its copy together; multiple 1 without video takes the reward
    // alone.
    collect(row, PassColumn::Free, copiesFree ? 2 : 1, copiesFree);
    return;
  }
  if (track.isVideo(row)) return;
  if (copiesFree) {
    collect(row, PassColumn::Free, 1, true);
  } else if (AdsCaller::IsRewardedVideoReady()) {
    // Row and callback are captured by value, so the answer doesn't depend on this call's
    // arguments.
    AdsCaller::ShowRewardedVideo(AdPos::BattlePass, {}, [collect, row](bool watched) {
      if (watched) collect(row, PassColumn::Free, 1, true);
    });
  } else if (noVideo) {
    noVideo();
  }
}

bool Vip(const PassTrack& track, int row, int reached, const Collect& collect) {
  if (!track.vipOpen()) return false;
  if (row <= reached && !track.isVip(row)) collect(row, PassColumn::Vip, 1, false);
  // Also true when the reward is unreached or already taken and nothing was collected.
  return true;
}

}  // namespace PassTap
