#pragma once
// The cross-promotion panel's content: one randomly chosen promoted app, whose picture opens
// its store link. The native-ad view beside it is always hidden.
//
//   nativeAd.DisplayCrossAds();  // on every show: a new entry, its show events
//   nativeAd.OnClickCrossAd();   // a tap on the picture: click events, then the link
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads_analytics/panel/CrossAdData.h"

class UINativeAd : public engine::Component {
 public:
  UICrossAd uICrossAd;
  engine::Ref<engine::GameObject> adCrossPanel;
  engine::Ref<engine::GameObject> adNativePanel;
  engine::Ref<engine::SpriteRenderer> adCrossImage;
  engine::Ref<engine::SpriteRenderer> adCrossBg;  // its size bounds the picture
  std::string linkCrossAd;
  int indexAd = 0;

  void DisplayCrossAds();
  void DisplayNativeAds() { DisplayCrossAds(); }
  void OnClickCrossAd();

  void OnEnable() override;
};
