#pragma once
// Tech lab stats, as far as the stage core reads them.
class Tech_Datas {
 public:
  // Points the player has in tech stat `index` (stat 4 is the overdrive skill; 0 means
  // locked). During a try-out in the stage scene only stat 1 counts, as 1.
  static int GetTechStatPoints(int index);
};
