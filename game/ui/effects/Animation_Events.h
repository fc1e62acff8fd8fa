#pragma once
// Takes the "SetOff" event that some clips raise; it does nothing.
#include "engine/core/Component.h"

class Animation_Events : public engine::Component {
 public:
  ~Animation_Events() override;  // out of line, so the event's registration is linked in
  void SetOff();
};
