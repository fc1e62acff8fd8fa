#pragma once
// Shows its objects one after another when it first starts: object i after a further
// delayTimes[i] seconds of real time. The two labels are filled by the board that owns it.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

class DelayActive : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> allObjects;
  std::vector<float> delayTimes;  // one per object, seconds of real time
  engine::Ref<engine::TextLabel> textNumber;
  engine::Ref<engine::TextLabel> textNotice;

  void Start() override;

 private:
  engine::Routine ShowInTurn();
};
