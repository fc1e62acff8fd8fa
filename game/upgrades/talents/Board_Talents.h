#pragma once
// The talents board; here only the talent chosen for the next run.
class Board_Talents {
 public:
  // "TALENT_SELECTED": 0 to 6, -1 (the default) for none.
  static int GetTalentIndex();
};
