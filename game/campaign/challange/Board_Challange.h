#pragma once
// The challenge board; here only the stored level of each challenge.
class Board_Challange {
 public:
  // "ChallangeLevel_" + index, default 0.
  static int GetChallangeLevel(int index);
};
