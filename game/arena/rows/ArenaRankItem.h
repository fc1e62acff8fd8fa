#pragma once
// One row of an arena room's list, and of the match results' list: the rankings' row, filled
// from an arena entry. Rows built without ship icons show no ships.
#include <optional>

#include "game/arena/records/ArenaRecords.h"
#include "game/rankings/board/ItemRank.h"

class ArenaRankItem : public Rankings::ItemRank {
 public:
  // The row the lists add when they need more than they hold.
  static constexpr const char* kTemplate = "Boards/Popup_Common/ArenaRankItem";

  // place: 0 for the first place. Nothing without an entry.
  void Setup(const std::optional<ArenaUserStruct>& entry, int place, bool isMine);
};
