#pragma once
// The reward cells of both boss boards: one cell per non-zero amount of the boss's bundle, in
// ascending reward index, each with its frame, icon, card badge and icon scale by the reward's
// kind; the cell's last child (the collected mark) shows once the boss's rewards were
// collected. Cells beyond the bundle are hidden; a boss without a bundle shows none.
#include "engine/core/GameObject.h"

namespace BossRewardCells {

// Fills the Box_Rewards children of `parent` for boss `boss`; returns how many were hidden.
int Fill(engine::GameObject& parent, int boss);

}  // namespace BossRewardCells
