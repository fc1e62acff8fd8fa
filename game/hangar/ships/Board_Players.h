#pragma once
// The hangar board; here only the slot it shows first (999 after a try-out).
class Board_Players {
 public:
  static int& slotDefault();
};
