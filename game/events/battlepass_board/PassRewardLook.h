#pragma once
// How a pass shows a reward in a box: the row boxes show a bundle's first reward, the
// collected-rewards display one granted cell; each kind has its icon scale.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/events/battlepass_board/PassTrack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace PassRewardLook {

// The bundle's first reward with an amount above 0, as a level row shows it; an empty bundle
// hides the box.
void ShowFirst(Box_Rewards& box, const Shop_Pack& pack);
// A granted cell in the collected-rewards display, with its label ("" for none).
void ShowGranted(Box_Rewards& box, const GrantedCell& cell, std::string_view label);

// A new picture drawn at the size the template gave it.
void Repaint(engine::SpriteRenderer& renderer, const engine::Sprite& sprite);

// Grants what a tap took for `board` and shows it over the cover: the main bundle first, then
// the bonus under "x2\nBONUS"; the display's boxes beyond those are hidden.
void GrantAndShow(const engine::Component& sender, GrantBoard board, const PassCollect& taken,
                  const engine::Ref<engine::GameObject>& parentRewards,
                  const engine::Ref<engine::GameObject>& coverRewards);

}  // namespace PassRewardLook
