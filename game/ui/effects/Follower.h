#pragma once
// Switches another component off and on from scene or animation events ("OnFollower",
// "OffFollower").
#include "engine/core/Component.h"

class Follower : public engine::Component {
 public:
  ~Follower() override;  // out of line, so the events' registration is linked in
  engine::Ref<engine::Component> script;

  // Switches `script` off.
  void OnFollower();
  // Switches `script` on.
  void OffFollower();
};
