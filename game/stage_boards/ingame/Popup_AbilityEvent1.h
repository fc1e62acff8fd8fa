#pragma once
// The ability event's information popup; `exit_` runs when it has closed.
#include <functional>

#include "game/ui/boards/Popup.h"

class Popup_AbilityEvent1 : public Popup {
 public:
  std::function<void()> exit_;

  void OffBoard() override;
};
