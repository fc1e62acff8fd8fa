/*
 * Keeps the two actions of a question between SetPopup and the button press. Each press empties
 * both, so a further press runs nothing until SetPopup is called again.
 */
#include "game/hangar/device_boards/Device_Popup_Attention.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"

namespace {
// Takes the action out and clears it before the call, so an action that leads back to the same
// button does not run twice. The clear is explicit because a moved-from std::function has no
// specified content.
void RunOnce(std::function<void()>& action) {
  std::function<void()> run = std::move(action);
  action = nullptr;
  if (run) run();
}
}  // namespace

void Device_Popup_Attention::SetPopup(const std::string& text, std::function<void()> confirm,
                                      std::function<void()> exit) {
  confirmAction = std::move(confirm);
  exitAction = std::move(exit);
  if (textInfo) textInfo->SetText(text);
  gameObject().SetActive(true);
}

void Device_Popup_Attention::OnPressedButtonConfirm() {
  RunOnce(confirmAction);
  RunOnce(exitAction);
  gameObject().SetActive(false);
}

void Device_Popup_Attention::OnPressedButtonExit() {
  // Dropped without running, so that a declined action cannot be started by a later press.
  confirmAction = nullptr;
  RunOnce(exitAction);
  gameObject().SetActive(false);
}
