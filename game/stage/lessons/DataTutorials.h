#pragma once
// Which lesson a stage gets, from the run's 0-based stage index, the tutorial step and the
// lessons' done-keys. The play mode is not looked at.
class DataTutorials {
 public:
  static constexpr const char* kGameSpeedDoneKey = "TutSettings";

  static bool hasTutStage1();  // stage 0 while the step is 0: steering and ship change
  static bool hasTutStage2();  // stage 1 while the step is 1: the drone skill
  static bool hasTutStage3();  // stage 2 until the talent lesson is done or skipped
  static bool hasTutStage4();  // stage 3 until the game-speed lesson is done
};
