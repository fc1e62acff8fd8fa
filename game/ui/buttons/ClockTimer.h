#pragma once
// A countdown clock of three or four labels. Three labels show hours, minutes and seconds;
// any other number shows the fields from days on, one per label. Each as two digits.
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

class ClockTimer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::TextLabel>> textTimers;

  // Days, hours, minutes, seconds.
  void SetTime(const std::array<int, 4>& _fields);
  // The fields of a time left in seconds, never below zero.
  void SetSeconds(double secondsLeft) { SetTime(FieldsOf(secondsLeft)); }
  static std::array<int, 4> FieldsOf(double secondsLeft);
};
