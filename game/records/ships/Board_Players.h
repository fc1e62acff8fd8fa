#pragma once
// What other boards hand the hangar board before they open it, and the ship names it shows.
#include <functional>
#include <string>

#include "game/ui/boards/BoardID.h"

namespace engine {
class Component;
}

class Board_Players {
 public:
  // The ship to select on the next refresh: 0 or 1 the ship of that slot, 2 or more the ship
  // just tried (999 after a try-out), negative the current selection.
  static int& slotDefault();
  // The ship of the last trial handed out, selected once when the hangar opens (-1: none).
  static int& IdLastTrial();
  // Select the ship on trial when the hangar opens.
  static bool& goTrial();
  // Open on the ship of the rank-up offer with its craft popup.
  static bool& IsLinkOffer();
  // The board its back button opens.
  static BoardID& backBoard();
  // The text of "txt_plane_name_" + id.
  static std::string GetPlayerStringName(int id);
  // Ends the ship trials whose time is up and tells of them on `board` (true when a notice
  // shows): the campaign map's check. The hangar's notices answer it once their templates are
  // registered (process-wide, as the templates are); until then it does nothing.
  static std::function<bool(engine::Component& board)>& showEndedTrials();
};
