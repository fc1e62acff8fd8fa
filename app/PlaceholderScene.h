#pragma once
// A small scene of ships, bullets, coins and a HUD drawn with placeholder sprites and text,
// showing the frame loop and the renderer working until the game's own start-up scene is
// defined.
namespace app {
void DefinePlaceholderScene();
}
