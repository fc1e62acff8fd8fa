#pragma once
// The end event of an animation clip ("OnEnded") passed on to the handlers set in the scene.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"

class AnimationEventHandler : public engine::Component {
 public:
  ~AnimationEventHandler() override;  // out of line, so the event's registration is linked in
  engine::EventList endedEvent;

  void OnEnded();
};
