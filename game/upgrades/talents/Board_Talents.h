#pragma once
// The talent chosen for the next run, as the stage, the tech lab's talent tab and the talent
// picker read and set it.
class Board_Talents {
 public:
  // "TALENT_SELECTED": 0 to 6, -1 (the default) for none; written at once.
  static int GetTalentIndex();
  static void SetTalentIndex(int value);
};
