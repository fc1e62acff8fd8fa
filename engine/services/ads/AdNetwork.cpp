/*
 * Plays an ad network locally: a load is answered on the network's own thread, and its outcome
 * travels to the listener through the main-thread queue. AdObject wraps each notice in Once before
 * handing it over, and AdNetwork::Report posts it, perhaps twice. The wrapped notices share the
 * object's State, which lets them outlive the object and still tell whether they are wanted. A
 * show goes to the AdScreen, whose ending sends the last notices.
 */
#include "engine/services/ads/AdNetwork.h"

#include <set>

namespace engine {
namespace {

enum class Notice { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Paid, Closed };

// A load, or a show, and the notices of it already delivered.
struct Round {
  int number = 0;
  std::set<Notice> delivered;
  // Raising the number makes notices of the previous round stale, and clearing the set lets the
  // same kinds be delivered again in the new one.
  void Begin() {
    ++number;
    delivered.clear();
  }
};

}  // namespace

// What one ad object is doing; the notices on their way hold it, so a destroyed object's
// notices find it dead and do nothing.
struct AdObject::State {
  AdNotices notices;
  bool alive = true;
  bool loading = false;
  bool loaded = false;
  // Loads and shows are numbered apart, so loading the next ad while one still plays does not
  // silence the notices of that show.
  Round load;
  Round show;
};

AdObject::AdObject(AdNetwork& network, AdFormat format, std::string unitId, AdNotices notices)
    : network_(network), format_(format), unitId_(std::move(unitId)), state_(std::make_shared<State>()) {
  state_->notices = std::move(notices);
}

AdObject::~AdObject() { Destroy(); }

bool AdObject::IsLoaded() const { return state_->alive && state_->loaded; }

// Nothing sets alive again, so later loads and shows do nothing. An ad already on the screen plays
// on, but its notices are dropped.
void AdObject::Destroy() {
  state_->alive = false;
  state_->loaded = false;
}

namespace {

// Delivers the notice once in its round (made on the main thread, where the round
// begins); later reports of it, reports of an earlier round and reports to a destroyed
// object are dropped.
using StatePtr = std::shared_ptr<AdObject::State>;
std::function<void()> Once(const StatePtr& state, Round AdObject::State::*round, Notice notice,
                           std::function<void()> deliver) {
  // The number is copied when the notice is made and compared when it arrives: one made in round 1
  // is dropped once round 2 has begun.
  return [state, round, number = ((*state).*round).number, notice, deliver = std::move(deliver)] {
    Round& current = (*state).*round;
    // The insert comes last, so only a notice that passes the other checks is marked as delivered;
    // its result is false for a repeat.
    if (!state->alive || current.number != number || !current.delivered.insert(notice).second) return;
    deliver();
  };
}

// Calling an empty std::function throws, so an absent notice is turned into a call that does
// nothing.
std::function<void()> Call(const std::function<void()>& notice) {
  return [notice] {
    if (notice) notice();
  };
}

std::function<void()> CallWith(const std::function<void(const std::string&)>& notice, std::string error) {
  return [notice, error = std::move(error)] {
    if (notice) notice(error);
  };
}

}  // namespace

void AdObject::Load() {
  // A load under way or an ad not yet shown makes this a no-op, so an object has at most one load
  // pending.
  if (!state_->alive || state_->loading || state_->loaded) return;
  state_->loading = true;
  state_->load.Begin();
  const StatePtr state = state_;
  // The flags change on the main thread, just before the listener is called, so it can show the
  // ad, or after a miss load again, from inside the notice.
  auto found = Once(state, &State::load, Notice::Loaded, [state] {
    state->loading = false;
    state->loaded = true;
    Call(state->notices.loaded)();
  });
  auto missed = Once(state, &State::load, Notice::FailedToLoad, [state] {
    state->loading = false;
    CallWith(state->notices.failedToLoad, "no fill")();
  });
  AdNetwork& network = network_;
  // This callback runs on the network's thread, so it only picks a notice and posts it. It holds
  // the network rather than the AdObject, which may be destroyed by then.
  network_.Fetch([&network, found, missed](bool filled) { network.Report(filled ? found : missed); });
}

void AdObject::Show() {
  if (!state_->alive) return;
  state_->show.Begin();
  const StatePtr state = state_;
  if (!state->loaded || network_.failShow_) {
    // The text is chosen before loaded is cleared below; a loaded ad that fails to show is used up
    // as well.
    const char* error = state->loaded ? "the ad failed to show" : "no ad is loaded";
    network_.Report(Once(state, &State::show, Notice::FailedToShow, CallWith(state->notices.failedToShow, error)));
    state->loaded = false;
    return;
  }
  state->loaded = false;
  // Posted before Present, because a busy screen ends the ad inside that call and the opening must
  // still come before the closing.
  network_.Report(Once(state, &State::show, Notice::Opening, Call(state->notices.opening)));
  // Made now, in this show's round, and reported when the ad ends.
  const bool rewarded = format_ == AdFormat::Rewarded;
  auto completed = rewarded ? Once(state, &State::show, Notice::EarnedReward, Call(state->notices.earnedReward))
                            : Once(state, &State::show, Notice::Paid, Call(state->notices.paid));
  auto closed = Once(state, &State::show, Notice::Closed, Call(state->notices.closed));
  AdNetwork& network = network_;
  network_.screen_.Present(format_, rewarded ? network_.rewardedSeconds_ : network_.interstitialSeconds_,
                           [&network, completed, closed](AdEnding ending) {
                             // The reward or payment goes ahead of the closing; PlacementAds reads
                             // its earned flag when the closing arrives and relies on this order.
                             if (ending == AdEnding::Completed) network.Report(completed);
                             network.Report(closed);
                           });
}

// Members are built in the order the class declares them: section_ before the settings read with
// it, and thread_ last, so it is also destroyed before the random state its jobs use.
AdNetwork::AdNetwork(std::string section, const StandInSettings& settings, MainThreadQueue& mainThread,
                     AdScreen& screen, unsigned seed)
    : section_(std::move(section)),
      mainThread_(mainThread),
      screen_(screen),
      fillRate_(settings.Number(section_, "fillRate", 1.0, 0, 1)),
      failInit_(settings.Flag(section_, "failInit", false)),
      failShow_(settings.Flag(section_, "failShow", false)),
      reportTwice_(settings.Flag(section_, "reportTwice", false)),
      rewardedSeconds_(settings.Number(section_, "rewardedSeconds", 15.0, 0)),
      interstitialSeconds_(settings.Number(section_, "interstitialSeconds", 5.0, 0)),
      random_(seed),
      thread_(settings.Number(section_, "loadSeconds", 1.0, 0), settings.answerClock()) {}

void AdNetwork::Initialize(std::function<void(bool)> done) {
  mainThread_.Post([this, done = std::move(done)] {
    // Once started, the network stays started. The flag is atomic because Fetch reads it on the
    // network's thread.
    initialized_ = initialized_ || !failInit_;
    if (done) done(initialized_);
  });
}

void AdNetwork::Report(std::function<void()> notice) {
  mainThread_.Post(notice);
  if (reportTwice_) mainThread_.Post(std::move(notice));
}

void AdNetwork::Fetch(std::function<void(bool)> done) {
  thread_.Run([this, done = std::move(done)] {
    bool filled = false;
    // A load made before the network has started finds nothing, whatever the fill rate.
    if (initialized_) {
      std::lock_guard lock(randomMutex_);
      // The draw lies in [0, 1), so a rate of 1 fills each load and a rate of 0 fills none.
      filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < fillRate_;
    }
    done(filled);
  });
}

}  // namespace engine
