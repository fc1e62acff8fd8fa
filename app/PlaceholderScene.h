#pragma once
// A small scene of moving objects that shows the frame loop working until the game's
// own start-up scene is defined.
namespace app {
void DefinePlaceholderScene();
}
