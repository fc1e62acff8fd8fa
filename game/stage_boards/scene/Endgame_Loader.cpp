#include "game/stage_boards/scene/Endgame_Loader.h"

#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/packs/statics/Premium_Pack.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

void Endgame_Loader::Start() { StartRoutine(OpenResults()); }

engine::Routine Endgame_Loader::OpenResults() {
  co_await engine::WaitUntil{[] { return BoardManager::isReady(); }};
  ShowOffersBeforeResults();
  engine::Ref<Endgame_Loader> self = this;
  const auto over = [self] {
    if (self) self->adMomentOver_ = true;
  };
  // Remove ads opens the premium offer; the results wait until it closes.
  const auto openPremium = [over] { Premium_Pack::SetPopup([](bool) {}, true, [over](engine::Transform*) { over(); }); };
  AdsCaller::CallEndgameInterstitial(openPremium, over);
  if (!adMomentOver_) co_await engine::WaitUntil{[this] { return adMomentOver_; }};
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardEndgame, LoadBoardMode::Single));
  if (FadeScreen* fade = FadeScreen::instance()) fade->FadeIn(nullptr, false);
}

void Endgame_Loader::ShowOffersBeforeResults() {}
