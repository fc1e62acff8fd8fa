#include "game/ui/buttons/ClockTimer.h"

#include "engine/render/TextLabel.h"
#include "game/ui/buttons/TwoDigits.h"

void ClockTimer::SetTime(const std::array<int, 4>& _fields) {
  const std::size_t first = textTimers.size() == 3 ? 1 : 0;
  for (std::size_t i = 0; i < textTimers.size() && first + i < _fields.size(); ++i)
    textTimers[i]->SetText(TwoDigits(_fields[first + i]));
}
