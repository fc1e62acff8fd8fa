#pragma once
// Base of the dialogs shown inside a board; they are not on the board stack. Showing a popup
// is activating its object. Its close button plays the animator trigger "Hide", whose clip
// ends by calling OffBoard; without an animator it closes at once. OffBoard runs
// animEventCallback (set by the caller to chain the next step) and hides the popup.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class Popup : public engine::Component {
 public:
  std::function<void()> animEventCallback;
  engine::Ref<engine::anim::Animator> anim;

  virtual void OnPressedButtonExit();
  virtual void OffBoard();
};
