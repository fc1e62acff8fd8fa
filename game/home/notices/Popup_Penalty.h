#pragma once
// The clock-rollback penalty's counters, as the shop and video boards read them.
class Popup_Penalty {
 public:
  // "COUNT_PENALTY", default 0.
  static int CountPenalty();
  // "COUNT_VIDEO_PENALTY", default 0.
  static int CountVideoPenalty();
};
