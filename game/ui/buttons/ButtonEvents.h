#pragma once
// The button of every board: a sprite with a 2D collider that the touch input drives through
// IButton. A press gives feedback (a scale change or the animator bool "IsDown") and raises
// eventDown; a release raises eventClick; undoing the feedback raises eventMoved. So a click
// raises down, click, moved in that order, and a cancelled press down and moved only. A press
// is cancelled for good when the pointer leaves the button, or, unless `btnStatic`, when it
// slides more than `delta` from where it went down.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Math.h"
#include "game/foundation/input/IButton.h"

namespace engine::anim {
class Animator;
}

enum class ButtonType { None = 0, ScaleIn = 1, ScaleOut = 2, Animator = 3 };

class ButtonEvents : public engine::Component, public IButton {
 public:
  float ratioScale = 0.85f;                      // scale factor of the press feedback
  engine::Ref<engine::anim::Animator> animator;  // its own, taken when it starts
  TouchType touchType = TouchType::Single;
  ButtonType type = ButtonType::None;
  engine::EventList eventClick;
  engine::EventList eventDown;
  engine::EventList eventMoved;
  bool btnStatic = true;  // moving on the button never cancels the press
  float delta = 0.25f;    // world distance from the press point beyond which a move counts
  engine::Vector2 start;  // the press point
  bool exit = false;      // the press was cancelled
  bool moved = false;     // the move hook has fired for this press

  TouchType GetTouchType() const override { return touchType; }
  void OnButtonDown(engine::Vector3 pos) override;
  void OnButton(engine::GameObject* hit, engine::Vector3 pos) override;
  void OnButtonUp(engine::GameObject* hit, engine::Vector3 pos) override;

  void Start() override;

 protected:
  virtual void ActionDown();
  virtual void ActionMove() {}
  virtual void ActionMoved() {}
  virtual void ActionExit();
  virtual void ActionUp();

 private:
  // Shows (true) or undoes (false) the press feedback of `type`.
  void Feedback(bool pressed);
  // Grows (divides the scale by ratioScale) or shrinks the button while its collider changes
  // the other way, so that the touch area keeps its size in the world.
  void ScaleKeepingTouchArea(bool grow);
};
