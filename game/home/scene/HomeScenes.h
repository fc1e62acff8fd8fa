#pragma once
// The start-up scene, build index 0 ("Menu"): the intro, the start-up screen with the version
// and the loading bar, and Menu_Manager. The home scene, build index 1 ("Home"): the board
// scene with the home board and the home loader. Both register the home hub's templates.
//
//   DefineMenuScene();
//   DefineHomeScene();
//   ScenesManager::LoadScene(ScenesManager::Scene::Menu);
#include "engine/core/GameObject.h"

void DefineMenuScene();
void DefineHomeScene();

// The intro (GamePlayMovie) over the whole screen, in front of every board; a tap anywhere
// skips it. The start-up scene shows it first; the campaign map shows it again.
engine::GameObject& BuildIntroMovie(engine::Transform* parent);
