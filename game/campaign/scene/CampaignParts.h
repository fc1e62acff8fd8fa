#pragma once
// Parts that the campaign's board templates share: the touch layer, a start-item slot, the
// picture and caption of a button made by BoardParts::Button, and a vertical drag view.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/ui/buttons/Item_Slot.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

namespace CampaignParts {

inline constexpr int kTouch = PhysicsLayers::touchControls;

// A start-item slot on `object`: its selected effect, add mark, count badge and free-time text.
Item_Slot& ItemSlot(engine::GameObject& object, int item, int order);

engine::SpriteRenderer& ButtonPicture(engine::GameObject& button);
engine::TextLabel& ButtonCaption(engine::GameObject& button);

// A box in its object's frame: size and centre.
struct Box {
  engine::Vector2 size, centre;
};
// A drag view on `view`: its "View Port" child (returned through `port`) carries the list,
// whose extent is `content` in the port's frame; `visible` is the area shown, in the view's.
Quorlan::ScrollView& DragView(engine::GameObject& view, engine::GameObject*& port, Box content, Box visible);

}  // namespace CampaignParts
