#pragma once
// The stand-ins for the phone platform's services, built together from the settings file
// of the data directory ("platform-services.json", see StandInSettings.h) and owned here:
// sign-in, the games service, the social network, analytics, remote configuration, the
// two ad networks, the in-app store and the bridge to the operating system. The engine
// registers it as a world service, tells it the database client whose requests carry the
// signed-in user, and calls EndFrame at the end of every frame. Without a window (a headless
// run) the stand-ins' answer times count in the frames' seconds, so a scripted run is the same
// every time (AnswerClock.h); in a window they are real seconds.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/services/ads/AdScreen.h"
#include "engine/services/ads/PlacementAds.h"
#include "engine/services/analytics/AnalyticsLog.h"
#include "engine/services/analytics/AnalyticsService.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/games/GamesService.h"
#include "engine/services/os/OsBridge.h"
#include "engine/services/purchases/InAppStore.h"
#include "engine/services/remoteconfig/RemoteConfig.h"
#include "engine/services/signin/SignInService.h"
#include "engine/services/social/SocialNetwork.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

struct PlatformSetup {
  std::filesystem::path dataDirectory;
  database::DatabaseSettings database;  // where the accounts live, as the online database
  std::string productTable;             // the store's product table (JSON text)
  bool window = false;                  // links also go to the desktop's browser; answers in real time
  unsigned seed = 0;                    // the ad networks' fill draws
};

class PlatformServices {
 public:
  // adScreen: where shown ads play (a window's placeholder); none plays them unseen, timed.
  PlatformServices(const PlatformSetup& setup, StandInSettings settings, MainThreadQueue& mainThread,
                   std::unique_ptr<AdScreen> adScreen = nullptr);

  // The database's requests carry the signed-in user from now on; the embedded database
  // asks the sign-in service whose session a token is (DatabaseSettings::verifySession).
  void ConnectDatabase(database::Client& client);
  database::SessionVerifier SessionVerifier() const { return signIn_->Verifier(); }

  // After the frame is drawn: a headless run's answers that came due in the frame, the answers
  // held for the frame's end, the sign-in session's refresh when it is due, the ad on the
  // screen (real time), and the records written.
  void EndFrame(double realDeltaSeconds);

  signin::SignInService& signIn() { return *signIn_; }
  GamesService& games() { return games_; }
  SocialNetwork& social() { return social_; }
  AnalyticsService& analytics() { return analytics_; }
  RemoteConfig& remoteConfig() { return remoteConfig_; }
  AdNetwork& primaryAds() { return primaryAds_; }
  AdNetwork& fallbackAds() { return fallbackAds_; }
  // The fallback network's rewarded placements ("ads.fallback": "placements").
  PlacementAds& fallbackPlacements() { return fallbackPlacements_; }
  AdScreen& adScreen() { return *adScreen_; }
  InAppStore& store() { return store_; }
  OsBridge& os() { return os_; }
  const StandInSettings& settings() const { return settings_; }

 private:
  StandInSettings settings_;
  MainThreadQueue frameEnd_;
  AnalyticsLog analyticsLog_;
  std::unique_ptr<AdScreen> adScreen_;
  std::unique_ptr<signin::SignInService> signIn_;
  GamesService games_;
  SocialNetwork social_;
  AnalyticsService analytics_;
  RemoteConfig remoteConfig_;
  AdNetwork primaryAds_;
  AdNetwork fallbackAds_;
  PlacementAds fallbackPlacements_;
  InAppStore store_;
  OsBridge os_;
};

}  // namespace engine
