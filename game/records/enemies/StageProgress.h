#pragma once
// Where the campaign run stands, as the enemy scaling reads it: the stage (a branch stage
// counts as the normal stage it leaves from), its difficulty mode and its mission level.
struct StageProgress {
  int stage = 0;
  int mode = 0;   // difficulty mode 0, 1 or 2
  int level = 0;  // mission level: 0 plain, 1 the S missions, 2 the X missions
  bool branch = false;

  static StageProgress Current();
  // Enemies shown in the Home scene keep their nominal health and damage.
  static bool InHomeScene();
};
