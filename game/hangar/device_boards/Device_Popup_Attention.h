#pragma once
// The device boards' yes-or-no question. Confirm runs the confirm action, then the exit action,
// each once; exit runs only the exit action; both hide the popup.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

class Device_Popup_Attention : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textInfo;

  void SetPopup(const std::string& text, std::function<void()> confirm, std::function<void()> exit);
  void OnPressedButtonConfirm();
  void OnPressedButtonExit();

 private:
  std::function<void()> confirmAction, exitAction;
};
