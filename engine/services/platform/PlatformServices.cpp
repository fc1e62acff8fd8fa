#include "engine/services/platform/PlatformServices.h"

#include "engine/services/signin/OpenUserDirectory.h"
#include "engine/services/standins/AnswerClock.h"

namespace engine {
namespace {

// Without a window the frames are the run's clock: the answer times count in them.
StandInSettings CountingAnswersIn(StandInSettings settings, bool window) {
  // Set before any service is built, because services such as the store take the clock from the
  // settings in their constructors.
  if (!window) settings.SetAnswerClock(std::make_shared<AnswerClock>());
  return settings;
}

}  // namespace

// Members are initialized in the order the class declares them, not the order written here, so the
// shared ones must stay declared ahead of their users. The fallback network gets seed + 1 so that
// the two networks do not start from the same seed.
PlatformServices::PlatformServices(const PlatformSetup& setup, StandInSettings settings, MainThreadQueue& mainThread,
                                   std::unique_ptr<AdScreen> adScreen)
    : settings_(CountingAnswersIn(std::move(settings), setup.window)),
      analyticsLog_(setup.dataDirectory),
      adScreen_(adScreen ? std::move(adScreen) : std::make_unique<TimedAdScreen>()),
      signIn_(
          std::make_unique<signin::SignInService>(signin::OpenUserDirectory(setup.database), mainThread, settings_)),
      games_(setup.dataDirectory, settings_, frameEnd_),
      social_(setup.dataDirectory, settings_, analyticsLog_, mainThread),
      analytics_(analyticsLog_, settings_),
      remoteConfig_(setup.dataDirectory, settings_),
      primaryAds_("ads.primary", settings_, mainThread, *adScreen_, setup.seed),
      fallbackAds_("ads.fallback", settings_, mainThread, *adScreen_, setup.seed + 1),
      fallbackPlacements_(fallbackAds_,
                          settings_.TextList("ads.fallback", "placements", {"rewardedVideo", "rewardedVideo2"})),
      store_(setup.dataDirectory, settings_, setup.productTable, mainThread),
      os_(setup.dataDirectory, settings_, setup.window) {
  settings_.WarnUnknownNames();  // every service has read its settings by now
}

void PlatformServices::ConnectDatabase(database::Client& client) {
  // The listener holds the client by reference, so the client must outlive the listener's last
  // call.
  signIn_->SetSessionListener([&client](const database::Caller& caller) { client.SetCaller(caller); });
}

// The clock advances first, and flushing comes last so that records made in the earlier steps are
// written in the same frame.
void PlatformServices::EndFrame(double realDeltaSeconds) {
  if (settings_.answerClock()) settings_.answerClock()->Advance(realDeltaSeconds);
  frameEnd_.Drain();
  signIn_->RefreshWhenDue();
  adScreen_->Step(realDeltaSeconds);
  analyticsLog_.Flush();
  games_.Flush();
  os_.Flush();
}

}  // namespace engine
