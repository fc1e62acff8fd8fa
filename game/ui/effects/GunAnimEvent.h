#pragma once
// The shoot event of a gun's animation clip ("Shoot") passed on to the handlers set in the
// scene.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"

class GunAnimEvent : public engine::Component {
 public:
  ~GunAnimEvent() override;  // out of line, so the event's registration is linked in
  engine::EventList shootEvent;

  void Shoot();
};
