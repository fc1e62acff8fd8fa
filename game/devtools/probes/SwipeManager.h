#pragma once
// Swipes and taps of the primary pointer, as flags that hold for one frame: a tap is a press
// released within 20 design pixels and 0.3 seconds; a swipe is a release beyond 50 design
// pixels from the press, in the direction of its larger component. Design pixels are screen
// pixels scaled to the 1920-pixel-high design screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SwipeManager : public engine::Component {
 public:
  static constexpr float kTapDistance = 20, kTapSeconds = 0.3f, kSwipeDistance = 50, kDesignHeight = 1920;

  void Update() override { Refresh(); }

  bool tap() { return Refresh().tap; }
  bool swipeLeft() { return Refresh().left; }
  bool swipeRight() { return Refresh().right; }
  bool swipeUp() { return Refresh().up; }
  bool swipeDown() { return Refresh().down; }

 private:
  struct Flags {
    bool tap = false, left = false, right = false, up = false, down = false;
  };
  // This frame's flags, read from the pointer once a frame, whoever asks first.
  const Flags& Refresh();

  Flags flags_;
  int frame_ = -1;
  bool pressed_ = false;
  engine::Vector2 pressAt_;
  double pressTime_ = 0;
};
