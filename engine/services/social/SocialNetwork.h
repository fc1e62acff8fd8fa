#pragma once
// The social network's SDK, played locally. Initialization and login answer on the main
// thread through the main-thread queue (the next drain), as the SDK must. The settings
// ("social") can make the first "initFailures" initializations fail, so a retry succeeds,
// and make a login "cancelLogin" or "failLogin". The logged-in user's id is made once per
// data directory; the access token's text is the form the sign-in service accepts. App
// events, the app's activation and purchase events go to the analytics log, channel
// "appEvents"; a purchase event is recorded even before the SDK is initialized.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/analytics/AnalyticsLog.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

struct AccessToken {
  std::string userId;
  std::vector<std::string> permissions;
  std::string tokenString;
};

struct LoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
};

class SocialNetwork {
 public:
  static constexpr const char* kChannel = "appEvents";

  SocialNetwork(const std::filesystem::path& dataDirectory, const StandInSettings& settings, AnalyticsLog& log,
                MainThreadQueue& mainThread);

  bool IsInitialized() const { return initialized_; }
  // onHide would tell when the SDK covers the game; the stand-in never does.
  void Initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHide = {});
  // Counts a launch of the app for the app events.
  void ActivateApp();
  void LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(const LoginResult&)> done);
  bool IsLoggedIn() const { return token_.has_value(); }
  const std::optional<AccessToken>& CurrentAccessToken() const { return token_; }

  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParameters& parameters);
  void LogPurchase(double amount, const std::string& currency, const EventParameters& parameters);

 private:
  AnalyticsLog& log_;
  MainThreadQueue& mainThread_;
  std::filesystem::path dataDirectory_;
  std::string userId_;
  int initFailuresLeft_;
  bool cancelLogin_;
  bool failLogin_;
  bool initialized_ = false;
  std::optional<AccessToken> token_;
};

}  // namespace engine
