#pragma once
// The ad networks' settings, read once per run from "Platform/AdSettings": the primary
// network's ad unit ids, the fallback network's game id and test mode, the short label of
// each network that the analytics service hears with a watched video, and the short name of
// the promoted app that a tap on the cross-promotion panel reports. Members missing from the
// file keep the values below; a file that cannot be read keeps them all.
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"

struct AdsSettings {
  static constexpr const char* kPath = "Platform/AdSettings";

  std::string rewardedId = "primary/rewarded/0001";
  std::string interstitialId = "primary/interstitial/0001";
  std::string gameId = "0000001";
  bool testMode = true;
  std::string primaryLabel = "primary";
  std::string fallbackLabel = "fallback";
  std::string appLinkName = "StarRaiders";

  static const AdsSettings& Current();

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"rewardedId", &AdsSettings::rewardedId},
                      engine::JsonField{"interstitialId", &AdsSettings::interstitialId},
                      engine::JsonField{"gameId", &AdsSettings::gameId},
                      engine::JsonField{"testMode", &AdsSettings::testMode},
                      engine::JsonField{"primaryLabel", &AdsSettings::primaryLabel},
                      engine::JsonField{"fallbackLabel", &AdsSettings::fallbackLabel},
                      engine::JsonField{"appLinkName", &AdsSettings::appLinkName}};
  }
};
