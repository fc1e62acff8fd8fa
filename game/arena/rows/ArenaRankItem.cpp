/*
 * Adapts an arena entry to the general ranking row, which does the drawing.
 */
#include "game/arena/rows/ArenaRankItem.h"

void ArenaRankItem::Setup(const std::optional<ArenaUserStruct>& entry, int place, bool isMine) {
  // A reused row keeps what it showed before.
  if (!entry) return;
  // RankStruct takes the score before the avatar and ships, unlike ArenaUserStruct; swapped ints
  // would still compile.
  ItemRank::Setup(Rankings::RankStruct(entry->userID, entry->userName, entry->score, entry->avatar, entry->shipUsed1,
                                       entry->shipUsed2),
                  place, isMine, false);
}
