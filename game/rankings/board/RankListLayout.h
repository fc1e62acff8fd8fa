#pragma once
// The scrolling list of a ranking board: its rank rows (the first the model of more), the class
// header rows put before the first place of each reward class, and the content box sized to
// them; the list then glides so that the player's row stands two and a half rows below the top.
#include <array>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/rankings/board/ItemRank.h"
#include "game/rankings/board/RewardRank_Behaviour.h"

namespace engine {
class BoxCollider2D;
}

namespace RankListLayout {

struct Parts {
  engine::Transform* parentRanks;
  const std::array<engine::Ref<RewardRank_Behaviour>, 6>& headers;
  const GridScroll& listArea;
  engine::BoxCollider2D* boxContent;
  engine::Transform* parentView;
  float sizeTab;
};

// Row `index` under parentRanks, made from the row template while missing; nullptr without.
Rankings::ItemRank* Row(engine::Transform* parentRanks, int index);

// `classFirsts` are the first places of the six classes; rows start at `firstY`.
void Align(const Parts& parts, const std::array<int, 6>& classFirsts, float firstY, int indexMine);

}  // namespace RankListLayout
