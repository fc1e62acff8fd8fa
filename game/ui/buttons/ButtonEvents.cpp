/*
 * Turns the touch input's down, hold and up calls into events, overridable hooks and visual
 * feedback. OnButtonDown resets `exit` and `moved`, OnButton sets them at most once per press, and
 * OnButtonUp clicks only while `exit` is false. The scale feedback multiplies the current size, so
 * each press must be undone exactly once.
 */
#include "game/ui/buttons/ButtonEvents.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

void ButtonEvents::Start() { animator = GetComponent<engine::anim::Animator>(); }

void ButtonEvents::OnButtonDown(engine::Vector3 pos) {
  exit = false;
  moved = false;
  start = {pos.x, pos.y};
  ActionDown();
}

void ButtonEvents::OnButton(engine::GameObject* hit, engine::Vector3 pos) {
  const bool onButton = hit == &gameObject();
  const float distance = engine::Vector2::Distance(start, {pos.x, pos.y});
  // With delta 0.25, a slide of 0.3 on the button cancels only when btnStatic is false; leaving
  // the button cancels at any distance.
  if (!exit && (!onButton || (!btnStatic && distance > delta))) {
    ActionExit();
    exit = true;
  }
  // ActionMoved fires once per press, on leaving or passing delta, even on a static button.
  // ActionMove runs on each hold call, also after a cancel.
  if (!moved) {
    if (onButton && distance <= delta) {
      ActionMove();
      return;
    }
    ActionMoved();
    moved = true;
  }
  ActionMove();
}

void ButtonEvents::OnButtonUp(engine::GameObject* /*hit*/, engine::Vector3 /*pos*/) {
  if (!exit) ActionUp();
}

void ButtonEvents::ActionDown() {
  eventDown.Invoke();
  Feedback(true);
}

void ButtonEvents::ActionUp() {
  // Click listeners run while the button still shows its pressed look.
  eventClick.Invoke();
  ActionExit();
}

void ButtonEvents::ActionExit() {
  Feedback(false);
  eventMoved.Invoke();
}

void ButtonEvents::Feedback(bool pressed) {
  switch (type) {
    case ButtonType::Animator:
      if (animator) animator->SetBool("IsDown", pressed);
      break;
    case ButtonType::ScaleIn:  // shrinks while pressed
      ScaleKeepingTouchArea(/*grow=*/!pressed);
      break;
    case ButtonType::ScaleOut:  // grows while pressed
      ScaleKeepingTouchArea(/*grow=*/pressed);
      break;
    case ButtonType::None: break;
  }
}

void ButtonEvents::ScaleKeepingTouchArea(bool grow) {
  // With ratio 0.85, shrinking takes scale 1 to 0.85 and box width 2 to about 2.353, whose product
  // is still 2. Division and multiplication undo each other, so a release restores both.
  const auto scaled = [&](auto value, bool larger) { return larger ? value / ratioScale : value * ratioScale; };
  transform().SetLocalScale(scaled(transform().localScale(), grow));
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize(scaled(box->size(), !grow));
  else if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetRadius(scaled(circle->radius(), !grow));
}
