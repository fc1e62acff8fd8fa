/*
 * Plays the login and event logging of a social network out of local settings. Initialize and
 * LogInWithReadPermissions post their work to the main-thread queue, and the posted jobs change
 * initialized_ and token_ before they call back. The event methods write to the log at once, and
 * all but LogPurchase check initialized_ first. The queued jobs hold this, so the object must
 * outlive them.
 */
#include "engine/services/social/SocialNetwork.h"

#include "engine/services/signin/ProviderKey.h"
#include "engine/services/signin/SignInUser.h"
#include "engine/services/standins/StableId.h"

namespace engine {
namespace {

constexpr const char* kSettings = "social";

}  // namespace

SocialNetwork::SocialNetwork(const std::filesystem::path& dataDirectory, const StandInSettings& settings,
                             AnalyticsLog& log, MainThreadQueue& mainThread)
    : log_(log),
      mainThread_(mainThread),
      dataDirectory_(dataDirectory),
      userId_("s" + StableId(dataDirectory, "social-user")),
      initFailuresLeft_(static_cast<int>(settings.Number(kSettings, "initFailures", 0))),
      cancelLogin_(settings.Flag(kSettings, "cancelLogin", false)),
      failLogin_(settings.Flag(kSettings, "failLogin", false)) {}

void SocialNetwork::Initialize(std::function<void()> onInitialized, std::function<void(bool)> /*onHide*/) {
  mainThread_.Post([this, onInitialized = std::move(onInitialized)] {
    // With initFailures 1 the first attempt only lowers the count to 0 and the second sets
    // initialized_. The callback runs either way, so the caller has to ask IsInitialized.
    if (initFailuresLeft_ > 0) --initFailuresLeft_;
    else initialized_ = true;
    if (onInitialized) onInitialized();
  });
}

void SocialNetwork::ActivateApp() {
  if (initialized_) log_.Append(kChannel, "activateApp", {});
}

void SocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions,
                                             std::function<void(const LoginResult&)> done) {
  mainThread_.Post([this, permissions = std::move(permissions), done = std::move(done)] {
    LoginResult result;
    // The first matching case wins, so failLogin hides cancelLogin. A cancelled login leaves error
    // empty, which is why callers must test both fields. A login that does not succeed leaves an
    // earlier token_ in place.
    if (!initialized_) result.error = "the social network SDK is not initialized";
    else if (failLogin_) result.error = "the social network refused the login (platform settings)";
    else if (cancelLogin_) result.cancelled = true;
    else if (auto assertion = signin::StandInAssertion(dataDirectory_, signin::Providers::SocialNetwork, userId_))
      token_ = AccessToken{userId_, permissions, std::move(*assertion)};
    else result.error = "the social network cannot sign its access token";
    if (done) done(result);
  });
}

void SocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const EventParameters& parameters) {
  if (initialized_) log_.Append(kChannel, name, parameters, valueToSum);
}

void SocialNetwork::LogPurchase(double amount, const std::string& currency, const EventParameters& parameters) {
  log_.Append(kChannel, "purchase", parameters, std::nullopt, {{"amount", amount}, {"currency", currency}});
}

}  // namespace engine
