#pragma once
// The home board's popup chain calls of the packs, installed with their templates: a premium
// member's uncollected daily gift, or the expiry notice once a membership has ended; and the
// first special pack due (2, 0, 1: on, not expired, not hidden for today); and the beginner pack
// the hangar opens, and the unlock-zone pack the map's zone gate offers.
#include <functional>

#include "engine/core/Transform.h"

namespace PacksHomeCalls {

// Each answers whether it showed a popup.
bool ShowPremiumGifts(engine::Transform& board);
// The special pack the chain opens now; -1 none.
int DueSpecialPack();
bool ShowSpecialPacks(engine::Transform& board);
// Special pack `pack`'s popup made once under `parent`, shown; `exit` runs however it closes
// (true after a grant or at the end of the offer), `purchased` with the store's answer to a
// purchase from it. False without its template. Also the campaign map's zone gate offer.
bool ShowPackTellingItsCloser(engine::Transform& parent, int pack, std::function<void(bool)> exit,
                              std::function<void(bool)> purchased = {});
// The beginner pack's popup under the hangar board, which refreshes its ship when it closes.
void ShowBeginner(engine::Transform& parent, std::function<void(bool)> exit);
void Install();

}  // namespace PacksHomeCalls
