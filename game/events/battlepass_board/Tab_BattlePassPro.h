#pragma once
// One level row of the mission pass board: a classic row's boxes and marks, joined to the next
// row by connector lines whose length the board sets.
#include <vector>

#include "game/events/battlepass_board/Tab_BattlePass.h"

class Tab_BattlePassPro : public Tab_BattlePass {
 public:
  // ---- scene data ----
  std::vector<engine::Ref<engine::GameObject>> allLines;  // each one unit tall, scaled along y

  // Every line's height becomes `length`; widths stay.
  void SetLineLength(float length);
};
