#pragma once
// The ability event's countdown: while shown, every 0.2 s of real time it reads the event's
// end moment from the device store (under Board_Begin::KeyEventTime()) and writes the time
// left as "5:03:09" (days first when there are any, "2:5:03:09"); "00:00:00" when no end is
// stored, the end has passed, or the stored text is not a date.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

class ButtonEvent2 : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textTimer;

  void OnEnable() override;

 private:
  engine::Routine RefreshEveryFifthOfASecond();
  void ShowTimeLeft();

  std::string reportedBadText;  // a damaged end time is reported once, not five times a second
};
