/*
 * Takes a run's energy and loads the game scene, as two separate steps that the caller puts in
 * order.
 */
#include "game/campaign/stage_board/RunStart.h"

#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"

namespace RunStart {

void PayEnergy(engine::Component& board, int cost) {
  // A cost of 0 or less changes nothing and posts no event.
  if (cost <= 0) return;
  GameDatas::SetEnergy(GameDatas::Energy() - cost);
  EventDispatcherExtension::PostEvent(board, EventID::GRUpdate, TypeResource::Energy);
}

void LoadGameScene() {
  // The scene is loaded from the fade's callback, or directly when there is no fade screen.
  if (FadeScreen* fade = FadeScreen::instance())
    fade->FadeOut([] { ScenesManager::LoadScene(ScenesManager::Scene::Game); }, false);
  else ScenesManager::LoadScene(ScenesManager::Scene::Game);
}

}  // namespace RunStart
