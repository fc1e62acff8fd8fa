#pragma once
// The ship's entrance before play, shared by the stage's starter and the match's room board:
// the ship waits below the screen at one and a half times its size, flies up to its resting
// place 4.6 units above the bottom of the visible play field, and sways left, right and back.
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/stage/datas/GP_StateAnimPlayer.h"

namespace Astrapod::Gameplay::ShipIntro {

inline constexpr float kScale = 1.5f;
inline constexpr float kStartY = -18;

// The resting place: (0, 4.6 - the visible half-height capped at ObjectScaler::clampCamSize),
// at the ship's drawing depth.
engine::Vector3 RestingPlace();

// Left, right, back to the middle at the resting height, each leg at its own constant speed,
// tilting the ship through `animation`.
engine::Routine Sway(engine::Ref<engine::Transform> ship, const GP_StateAnimPlayer* animation);

}  // namespace Astrapod::Gameplay::ShipIntro
