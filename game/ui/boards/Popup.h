#pragma once
// Base of the dialogs shown inside a board; they are not on the board stack. Showing a popup
// is activating its object. Its close button plays the animator trigger "Hide", whose clip
// ends by calling OffBoard; without an animator it closes at once. OffBoard runs
// animEventCallback (set by the caller to chain the next step) and hides the popup.
// A board that shows popups made under it hands the back key to the one shown first
// (ShownOn), so that one press closes the popup and leaves the board beneath as it is.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class Popup : public engine::Component {
 public:
  std::function<void()> animEventCallback;
  engine::Ref<engine::anim::Animator> anim;

  virtual void OnPressedButtonExit();
  virtual void OffBoard();

  // The popup shown on `board`, made under it as its child; the last made when several show,
  // nullptr when none does.
  static Popup* ShownOn(engine::Transform& board);
  // The popup shown anywhere under `board` (inside its tabs and lists too), the last in the
  // hierarchy when several show, nullptr when none does; `board`'s own is not counted.
  static Popup* ShownUnder(engine::Transform& board);
};
