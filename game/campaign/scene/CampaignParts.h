#pragma once
// Parts that the campaign's board templates share: the touch layer, a reward cell with its
// collected mark, and the picture and caption of a button made by BoardParts::Button.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/ui/buttons/Item_Slot.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace CampaignParts {

inline constexpr int kTouch = PhysicsLayers::touchControls;

// A reward cell 1.5 units across under `parent`: box, icon, count with its frame, card badge,
// and as its last child a hidden "Collected" mark.
Box_Rewards& RewardCell(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order);

// A start-item slot on `object`: its selected effect, add mark, count badge and free-time text.
Item_Slot& ItemSlot(engine::GameObject& object, int item, int order);

engine::SpriteRenderer& ButtonPicture(engine::GameObject& button);
engine::TextLabel& ButtonCaption(engine::GameObject& button);

}  // namespace CampaignParts
