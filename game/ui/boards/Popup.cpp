/*
 * Closes popups, at once or through the hide clip, and finds the one shown on or under a board.
 */
#include "game/ui/boards/Popup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"

namespace {

// The end of the "Hide" clip calls OffBoard by name.
const bool kOffBoardCallable = (engine::MethodRegistry::Register<Popup>("OffBoard", &Popup::OffBoard), true);

}  // namespace

void Popup::OnPressedButtonExit() {
  if (anim) anim->SetTrigger("Hide");
  else OffBoard();
}

Popup* Popup::ShownOn(engine::Transform& board) {
  const std::vector<engine::Transform*>& children = board.children();
  // Walked from the last child, so of two active popups the later one wins.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if ((*child)->gameObject().activeSelf())
      if (auto* popup = (*child)->gameObject().GetComponent<Popup>()) return popup;
  return nullptr;
}

Popup* Popup::ShownUnder(engine::Transform& board) {
  const std::vector<Popup*> shown = board.gameObject().GetComponentsInChildren<Popup>();
  // The search result can include the board's own popup, which is skipped here.
  for (auto popup = shown.rbegin(); popup != shown.rend(); ++popup)
    if (&(*popup)->gameObject() != &board.gameObject()) return *popup;
  return nullptr;
}

void Popup::OffBoard() {
  // Runs before hiding, so the callback still sees the popup active.
  if (animEventCallback) animEventCallback();
  gameObject().SetActive(false);
}
