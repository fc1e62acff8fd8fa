#pragma once
// The combo board opened over the campaign map, as far as the map opens it: the callback run
// when it closes, set by its opener.
#include <functional>

class Board_MiniCombo {
 public:
  static std::function<void()>& onExit();
};
