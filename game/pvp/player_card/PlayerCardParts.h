#pragma once
// Builds a match player card in a template: its frame, the loading face, the name and rank
// labels and the hidden chat bubble.
//
//   PVP::PVP_Player& card = PlayerCardParts::Card(cards, "PVP_Player (0)", {-2.2f, 1, 0}, 210);
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/pvp/player_card/PVP_Player.h"

namespace PlayerCardParts {

inline constexpr engine::Vector2 kCardSize{2, 2.6f};

PVP::PVP_Player& Card(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order);

}  // namespace PlayerCardParts
