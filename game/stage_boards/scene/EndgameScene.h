#pragma once
// The results scene, build index 3 ("Endgame"): the board scene with the results board and
// its loader.
//
//   DefineEndgameScene();
//   ScenesManager::LoadScene(ScenesManager::Scene::Endgame);
void DefineEndgameScene();
