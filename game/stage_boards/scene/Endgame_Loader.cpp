/*
 * Holds the results back until a pack popup or the ad moment is over, then asks for the results
 * board. OpenResults waits twice: for the board manager, then for `adMomentOver_`, which the
 * `over` callback sets whichever path was taken. The fade-in runs once, early when a pack popup
 * has to be seen, otherwise after the board is requested.
 */
#include "game/stage_boards/scene/Endgame_Loader.h"

#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

void Endgame_Loader::Start() { StartRoutine(OpenResults()); }

engine::Routine Endgame_Loader::OpenResults() {
  co_await engine::WaitUntil{[] { return BoardManager::isReady(); }};
  // `over` is handed to popups and ads and checks this reference before touching the loader.
  engine::Ref<Endgame_Loader> self = this;
  const auto over = [self] {
    if (self) self->adMomentOver_ = true;
  };
  const auto fadeIn = [] {
    if (FadeScreen* fade = FadeScreen::instance()) fade->FadeIn(nullptr, false);
  };
  // A pack the win brings takes the ad's place, shown at once; the results wait until it closes.
  const bool packShown = ShowOffersBeforeResults(over);
  if (packShown) {
    fadeIn();
  } else {
    // Remove ads opens the premium offer; the results wait until it closes.
    const auto openPremium = [over] {
      Premium_Pack::SetPopup([](bool) {}, true, [over](engine::Transform*) { over(); });
    };
    AdsCaller::CallEndgameInterstitial(openPremium, over);
  }
  // `over` may already have run during the calls above; then there is nothing to wait for.
  if (!adMomentOver_) co_await engine::WaitUntil{[this] { return adMomentOver_; }};
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardEndgame, LoadBoardMode::Single));
  if (!packShown) fadeIn();
}

bool Endgame_Loader::ShowOffersBeforeResults(const std::function<void()>& over) {
  // With no function installed this answers false, and the ad moment runs instead.
  const Gift_Pack::AfterResult& show = Gift_Pack::showAfterResult();
  return show && show(transform(), over);
}
