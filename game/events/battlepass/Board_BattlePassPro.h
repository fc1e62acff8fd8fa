#pragma once
// The mission battle pass, as far as the store reaches it: each completed purchase counts
// toward its purchase mission. The pass's missions come with the pass; until then the count is
// kept for the run.
class Board_BattlePassPro {
 public:
  static void SetIAPCount();
  // The purchases counted this run.
  static int IAPCount();
};
