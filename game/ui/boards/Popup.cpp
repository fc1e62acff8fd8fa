#include "game/ui/boards/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"

namespace {

// The end of the "Hide" clip calls OffBoard by name.
const bool kOffBoardCallable = (engine::MethodRegistry::Register<Popup>("OffBoard", &Popup::OffBoard), true);

}  // namespace

void Popup::OnPressedButtonExit() {
  if (anim) anim->SetTrigger("Hide");
  else OffBoard();
}

void Popup::OffBoard() {
  if (animEventCallback) animEventCallback();
  gameObject().SetActive(false);
}
