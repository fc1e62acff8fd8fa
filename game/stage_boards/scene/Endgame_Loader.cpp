#include "game/stage_boards/scene/Endgame_Loader.h"

#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

void Endgame_Loader::Start() { StartRoutine(OpenResults()); }

engine::Routine Endgame_Loader::OpenResults() {
  co_await engine::WaitUntil{[] { return BoardManager::isReady(); }};
  ShowOffersBeforeResults();
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardEndgame, LoadBoardMode::Single));
  if (FadeScreen* fade = FadeScreen::instance()) fade->FadeIn(nullptr, false);
}

void Endgame_Loader::ShowOffersBeforeResults() {}
