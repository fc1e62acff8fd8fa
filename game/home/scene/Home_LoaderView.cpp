/*
 * Starts the home scene: it routes the tutorial, starts the services, makes the menu and shop
 * data, waits for the boards, opens the first one and may offer a pack after a stage. A second
 * routine looks for a new day as long as the scene runs. Home_Loader's statics carry the wishes of
 * the previous scene, and each is reset as it is read, so it affects one landing only.
 */
#include "game/home/scene/Home_LoaderView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/startup/DailyReset.h"
#include "game/home/startup/StartupServices.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/packs/PacksHome.h"
#include "game/records/packs/Popup_WeekSales.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

namespace {
constexpr int kTutorialAtStageEntry = 2;
constexpr const char* kTimeRewardGiftsKey = "TimeRewardGifts";
}  // namespace

void Home_LoaderView::Start() {
  // Two separate routines, so the daily check keeps running while Load waits.
  StartRoutine(Load());
  StartRoutine(CheckDaily());
}

engine::Routine Home_LoaderView::Load() {
  // Comes first because it may overwrite defaultBoard, which OpenDefaultBoard reads further down.
  RouteTutorial();
  StartupServices::Initialize();
  MakeMenuAndShopData();
  co_await engine::WaitUntil{[] { return BoardManager::isReady(); }};
  Morvix::AudioManager::PlayMusic(AllClipName::Bgm_Home1);
  OpenDefaultBoard();
  // Only now is there a board to see, so the fade does not uncover an empty screen.
  if (FadeScreen* fade = FadeScreen::instance()) fade->FadeIn(nullptr, false);
  CheckSpecPopup();
}

void Home_LoaderView::RouteTutorial() {
  // The exchange clears the flag even when the route is skipped, so the next landing is judged
  // afresh.
  if (std::exchange(Home_Loader::isFromHomePlay(), false)) return;
  if (Astrapod::Gameplay::GP_Tutorials::IndexTutorial() != kTutorialAtStageEntry) return;
  Home_Loader::defaultBoard() = BoardID::BoardStage;
  Stage_Datas::StageCurrent() = kTutorialAtStageEntry;
  Stage_Datas::ModeCurrent() = 0;
}

void Home_LoaderView::MakeMenuAndShopData() {
  const engine::Template* menu =
      BoardManager::menuObject() ? BoardManager::menuObject() : engine::Resources::TryLoad("Boards/Menu");
  if (menu) engine::Instantiate(*menu);
  // The reward sprite registry of the shop (DataShopPack) comes with the shop's template.
  if (const engine::Template* dataShop = engine::Resources::TryLoad("Boards/DataShop")) engine::Instantiate(*dataShop);
}

void Home_LoaderView::OpenDefaultBoard() {
  const BoardID wanted = Home_Loader::defaultBoard();
  // Reset before the event is posted, so a later landing opens home unless someone sets a board
  // again.
  Home_Loader::defaultBoard() = BoardID::BoardHome;
  // The check below relies on the event being handled before this call returns.
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(wanted, LoadBoardMode::Single));
  // A board whose owner is not built yet cannot be shown: the player lands on the home board.
  if (BoardManager::currentBoard() != wanted && wanted != BoardID::BoardHome)
    EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                        BoardEvent(BoardID::BoardHome, LoadBoardMode::Single));
}

void Home_LoaderView::CheckSpecPopup() {
  if (!std::exchange(Home_Loader::isFromStage(), false)) return;
  if (!PacksHome::IsDueAfterStage(Board_Endgame::EndgameCountPerSeason())) return;
  // A special pack that reports itself shown ends the search, so two offers do not stack up; the
  // weekly sale is tried only otherwise.
  if (const PacksHome::Show& special = PacksHome::showSpecialPacks(); special && special(transform())) return;
  if (const Popup_WeekSales::Opener& weekly = Popup_WeekSales::showAfterStage()) weekly(transform());
}

engine::Routine Home_LoaderView::CheckDaily() {
  while (true) {
    // Measured in real time, so a changed game time scale does not delay the check.
    co_await engine::WaitForSecondsRealtime{kNewDayCheckSeconds};
    CheckNewDay();
  }
}

bool Home_LoaderView::CheckNewDay() {
  if (!DailyReset::RunIfNewDay()) return false;
  // Written only if none is saved, and before the event, so listeners to NewDay already find a
  // moment.
  if (!MyLibrary::ReadSavedMoment(kTimeRewardGiftsKey)) MyLibrary::SetTimeNowLocalTime(kTimeRewardGiftsKey);
  EventDispatcherExtension::PostEvent(*this, EventID::NewDay);
  return true;
}
