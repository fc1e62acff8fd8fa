#pragma once
// The heads-up display's objects and the pooled copies it flies.
//
//   "Prefabs/Gameplay/GP_Display"                 the display: covers, button cluster, pause
//                                                 button, timers column, health bar and power
//                                                 points, counters, panels, banners
//   "PoolingObjects/Display/Fly_<name>_<id>"      the flying copies 93005, 93008, 93009,
//                                                 93012, 93013, 90017, 90018 and 90019
//
//   RegisterDisplayTemplates();   // before the first pool manager of the run wakes
//   GameObject& hud = GameObject::Create("GP_Display");
//   GP_Display& display = BuildDisplay(hud);
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/stage/display/GP_Display.h"

namespace Astrapod::Gameplay {

inline constexpr std::string_view kDisplayTemplate = "Prefabs/Gameplay/GP_Display";

// The display on `root`, with every object its fields name.
GP_Display& BuildDisplay(engine::GameObject& root);
void RegisterDisplayTemplates();

}  // namespace Astrapod::Gameplay
