#pragma once
// The last steps of every board that starts a run: pay its energy and load scene Game.
#include "engine/core/Component.h"

namespace RunStart {

// Takes `cost` energy (none when 0) and tells the currency bars.
void PayEnergy(engine::Component& board, int cost);
// Fades out first when the scene has a screen fader.
void LoadGameScene();

}  // namespace RunStart
