#pragma once
// The layouts of the saw-and-lightning weapons (ships 4, 6 and 8) as their ship templates
// carry them, with the parts their pooled projectiles carry, and the pieces the
// demonstration weapon's template shares with them.
#include <vector>

#include "engine/core/Object.h"
#include "game/ship_weapons/ships/SpinningSaw.h"

namespace engine {
class GameObject;
}
class Lightning;

namespace SawAndLightningLayouts {

// Registers the weapons of ships 4, 6 and 8 and the parts of their projectiles; repeated
// calls change nothing.
void Register();

// `count` lightning lines drawn in world space, children of `parent`.
std::vector<engine::Ref<Lightning>> AddLightnings(engine::GameObject& parent, int count);

// Gives `saw` a saw object under `parent`, put away until its weapon lets it out: its
// trigger and its two looks.
void AddSaw(engine::GameObject& parent, SpinningSaw& saw);

}  // namespace SawAndLightningLayouts
