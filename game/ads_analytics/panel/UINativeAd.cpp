/*
 * Shows one entry of uICrossAd.datas picked at random and opens its link on a tap. DisplayCrossAds
 * stores the pick in indexAd and linkCrossAd, and OnClickCrossAd reads both, so a tap before the
 * first show finds an empty link and does nothing.
 */
#include "game/ads_analytics/panel/UINativeAd.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/home/notices/OpenLink.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/LogEvents.h"

void UINativeAd::OnEnable() {
  if (adNativePanel) adNativePanel->SetActive(false);
}

void UINativeAd::DisplayCrossAds() {
  LogEvents::LogEventAdsCrossShow();
  if (adNativePanel) adNativePanel->SetActive(false);
  if (adCrossPanel) adCrossPanel->SetActive(true);
  if (uICrossAd.datas.empty()) {
    // Without entries the link of an earlier show must go too, or a tap would still open it.
    linkCrossAd.clear();
    return;
  }
  indexAd = engine::Random::Global().Range(0, static_cast<int>(uICrossAd.datas.size()));
  const CrossAdData& entry = uICrossAd.datas[static_cast<std::size_t>(indexAd)];
  linkCrossAd = entry.link;
  GameAnalyser::LogEventCrossAdsShow(entry.adPos, entry.adName);
  if (!adCrossImage) return;
  adCrossImage->SetSprite(entry.imageSprites);
  // The picture is made square to fit the frame: a 300 by 200 background gives 200 by 200.
  const engine::Vector2 frame = adCrossBg ? adCrossBg->size() : adCrossImage->size();
  const float side = std::min(frame.x, frame.y);
  adCrossImage->SetSize({side, side});
}

void UINativeAd::OnClickCrossAd() {
  if (linkCrossAd.empty() || uICrossAd.datas.empty()) return;
  const CrossAdData& entry = uICrossAd.datas[static_cast<std::size_t>(indexAd)];
  LogEvents::LogEventAdsCrossClicked(linkCrossAd);
  GameAnalyser::LogEventCrossAdsClick(entry.adPos, entry.adName);
  OpenLink(linkCrossAd);
}
