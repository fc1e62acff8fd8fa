/*
 * Registers the stage board templates and defines the results scene through a callback that
 * creates the board scene, its loader and the object pool when the scene is built.
 */
#include "game/stage_boards/scene/EndgameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/stage_boards/scene/Endgame_Loader.h"
#include "game/stage_boards/scene/StageBoardTemplates.h"
#include "game/ui/templates/BoardScene.h"

void DefineEndgameScene() {
  // Comes first, because building the scene needs the results board's template.
  RegisterStageBoardTemplates();
  engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Endgame), "Endgame", [] {
    BuildBoardScene(PhysicsLayers::touchControls, {{BoardID::BoardEndgame, "Board_Endgame"}});
    engine::GameObject::Create("Endgame_Loader").AddComponent<Endgame_Loader>();
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();  // the cross-promotion panel
  });
}
