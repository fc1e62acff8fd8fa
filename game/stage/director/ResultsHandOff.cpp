/*
 * Copies a finished run into records reached through static accessors, so no results board has to
 * exist yet, and then picks the next scene. LeaveStage does not write the results record itself,
 * so a caller that wants the run shown calls WriteResultsHandOff first, while the stage's data is
 * still there.
 */
#include "game/stage/director/ResultsHandOff.h"

#include "engine/core/World.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/ships/Board_Players.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kHangarSlotAfterTryOut = 999;

// The load runs as the fade's callback, with the scene captured by value because the callback can
// outlive this call; without a fade it loads at once.
void LoadBehindFade(ScenesManager::Scene scene, bool isDarkNight) {
  if (FadeScreen* fade = FadeScreen::instance())
    fade->FadeOut([scene] { ScenesManager::LoadScene(scene); }, isDarkNight);
  else ScenesManager::LoadScene(scene);
}

}  // namespace

void WriteResultsHandOff() {
  GP_Datas& run = GP_Datas::Instance();
  Board_Endgame::luckyStar() = GP_Datas::luckyStar();
  Board_Endgame::starCount() = run.starCount;
  Board_Endgame::starGetCount() = run.starGetCount;
  Board_Endgame::supplyCount() = run.supplyCount;
  Board_Endgame::supplyGetCount() = run.supplyGetCount;
  Board_Endgame::killCount() = GP_Datas::killCount();
  Board_Endgame::countEnemies() = run.countEnemies;
  Board_Endgame::stageIndex() = GP_Setup::Instance().stageIndex();
  Board_Endgame::stageMode() = Stage_Datas::ModeCurrent();
  // The pairs are matched by hand and some names differ: coinRewarded takes coinCount, and
  // survivalPoints below takes survivalScores.
  Board_Endgame::coinRewarded() = GP_Datas::coinCount();
  Board_Endgame::survivalPoints() = GP_Datas::survivalScores();
  Board_Endgame::arenaPoints() = GP_Datas::arenaPoints();
  Board_Endgame::droneExpRewarded() = GP_Datas::droneExpRewarded();
  Board_Endgame::countVideoBox() = GP_Datas::countVideoBox();
  Board_Endgame::countDeviceBox() = GP_Datas::countDeviceBox();
  Board_Endgame::countDroneCard() = GP_Datas::countDroneCard();
  Board_Endgame::countCoinEvent() = GP_Datas::countCointEvent1();
  Board_Endgame::countUseTalent() = GP_Datas::countUseTalent();
  Board_Endgame::listUseItems() = GP_Datas::listUseItems();
  Board_Endgame::droneSkillCount() = GP_Datas::droneSkillCount();
}

void LeaveStage(bool victory) {
  // A try-out returns before SetPreload, so it primes no ranking upload.
  if (GameMode::playMode() == PlayMode::TryPlayer) {
    Home_Loader::defaultBoard() = BoardID::BoardPlayers;
    Board_Players::slotDefault() = kHangarSlotAfterTryOut;
    // Set before the fade begins; with no fade, the time scale is left as it is.
    if (FadeScreen::instance()) engine::Time::SetTimeScale(1);
    LoadBehindFade(ScenesManager::Scene::Home, false);
    return;
  }
  RankPreload::SetPreload(victory, GP_Datas::killCount(), GP_Datas::Instance().countEnemies);
  LoadBehindFade(ScenesManager::Scene::Endgame, true);
}
