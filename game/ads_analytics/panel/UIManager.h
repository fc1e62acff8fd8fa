#pragma once
// The cross-promotion panel's root, taken from the pool (id 69696969) by the ad caller when an
// interstitial moment shows the game's own promotion. It shows one promoted app and offers
// two ways out: the close button (or the back key) ends the moment through `exitEvent`; the
// remove-ads button runs `removeAdsEvent` instead, and not `exitEvent`. While the panel is up
// the back key closes only the panel: the boards beneath do not hear it.
//
//   panel.ShowMenu(openPremiumOffer, openResultsBoard);
#include <functional>

#include "engine/core/Component.h"
#include "game/ads_analytics/panel/UINativeAd.h"

class UIManager : public engine::Component {
 public:
  static constexpr int kPoolId = 69696969;

  std::function<void()> removeAdsEvent;
  std::function<void()> exitEvent;
  engine::Ref<UINativeAd> nativeAd;

  void ShowMenu(std::function<void()> removeAds, std::function<void()> exit);
  // Back to the pool, then the exit action; both actions are forgotten.
  void HideMenu();
  void RemoveAds();
  void Escape();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
