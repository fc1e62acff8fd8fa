#pragma once
// The staged mothership scene as one object template: the mothership's body with its core (an
// enemy whose death frees the ship), two gun enemies and two flame throwers, holding ship 8
// under a lock with a help text; freed, the ship shows its shield and a text and fights on its
// own with its demonstration weapon while the mothership plays "Free" and flies off.
#include <string_view>

inline constexpr std::string_view kMothershipTemplate = "Prefabs/Enemies/Mothership";

void RegisterMothershipTemplate();
