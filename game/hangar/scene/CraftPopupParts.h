#pragma once
// The craft popup the ship and drone boards share: what the next rank costs and brings, laid
// out line under line so that none runs into another, with room for two lines of ability text.
// The popup's three buttons belong to the board that owns it; they go at the places below.
//
//   Popup_DroneCraft& popup = HangarParts::CraftPopup(board, "Frame_Ship_0");
//   BoardParts::Button(popup.gameObject(), "Btn_Craft", "", HangarParts::kCraftAt, ...);
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Popup_DroneCraft;

namespace HangarParts {

inline constexpr engine::Vector2 kCraftPopupSize{9.4f, 11};
inline constexpr engine::Vector2 kCraftAt{-2.2f, -4.3f}, kMoreCardsAt{2.2f, -4.3f}, kCraftExitAt{3.7f, 4.6f};
inline constexpr engine::Vector2 kCraftButtonSize{3.2f, 1.1f}, kCraftExitSize{1.4f, 0.8f};

// The hidden popup "Popup_Craft" under `board`, its rank frames drawn with `frameSprite` until
// the board fills them.
Popup_DroneCraft& CraftPopup(engine::GameObject& board, const std::string& frameSprite);

}  // namespace HangarParts
