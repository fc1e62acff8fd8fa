#pragma once
// The stage scene, build index 2 ("Game"): the director with its components, the ship root,
// the map parent, the camera, the touch input, the pool and the board manager.
//
//   DefineGameScene();
//   ScenesManager::LoadScene(ScenesManager::Scene::Game);
void DefineGameScene();
