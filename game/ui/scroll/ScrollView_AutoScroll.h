#pragma once
// Beside a scr::ScrollView: after `timeDelay` idle seconds (time held counts) the list
// scrolls by itself towards +x or +y, speeding up by 1 unit per second each second up to
// `speed`, and stops at its far limit. Every press restarts the delay and the speed-up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace scr {

class ScrollView;

class ScrollView_AutoScroll : public engine::Component {
 public:
  float speed = 1;                     // top speed, units per second
  float timeDelay = 1;                 // idle seconds before it starts
  engine::Ref<ScrollView> scrollView;  // the one on the same object
  float t = 0;                         // idle timer
  float s = 0;                         // current speed

  void Awake() override;
  // After every component's frame step.
  void LateUpdate() override;
};

}  // namespace scr
