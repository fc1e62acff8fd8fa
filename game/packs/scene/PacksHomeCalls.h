#pragma once
// The home board's popup chain calls of the packs, installed with their templates: a premium
// member's uncollected daily gift, or the expiry notice once a membership has ended; and the
// first special pack due (2, 0, 1: on, not expired, not hidden for today); and the beginner pack
// the hangar opens.
#include <functional>

#include "engine/core/Transform.h"

namespace PacksHomeCalls {

void ShowPremiumGifts(engine::Transform& board);
// The special pack the chain opens now; -1 none.
int DueSpecialPack();
void ShowSpecialPacks(engine::Transform& board);
// The beginner pack's popup under the hangar board, which refreshes its ship when it closes.
void ShowBeginner(engine::Transform& parent, std::function<void(bool)> exit);
void Install();

}  // namespace PacksHomeCalls
