/*
 * Splits remaining seconds into days, hours, minutes and seconds, and writes such fields to labels
 * as two digits.
 */
#include "game/ui/buttons/ClockTimer.h"

#include <algorithm>

#include "engine/render/TextLabel.h"
#include "game/ui/buttons/TwoDigits.h"

void ClockTimer::SetTime(const std::array<int, 4>& _fields) {
  // Three labels leave out the days and start at hours; other counts start at days.
  const std::size_t first = textTimers.size() == 3 ? 1 : 0;
  for (std::size_t i = 0; i < textTimers.size() && first + i < _fields.size(); ++i)
    textTimers[i]->SetText(TwoDigits(_fields[first + i]));
}

std::array<int, 4> ClockTimer::FieldsOf(double secondsLeft) {
  // Fractions are dropped and negative time becomes 0; 93784.9 gives {1, 2, 3, 4}.
  const long long total = static_cast<long long>(std::max(secondsLeft, 0.0));
  return {static_cast<int>(total / 86400), static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
          static_cast<int>(total % 60)};
}
