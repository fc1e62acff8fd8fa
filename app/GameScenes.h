#pragma once
// The game's scenes by build index: start-up (0), home (1), the stage (2) and the results (3),
// each with the templates it uses, and the ad services that live from before the first scene.
//
//   app::DefineGameScenes();
//   engine.world().scenes().LoadScene(0);
namespace app {
void DefineGameScenes();
}
