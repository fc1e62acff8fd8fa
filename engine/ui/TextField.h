#pragma once
// A one-line text field: what the engine gives in place of a phone's text box and keyboard.
// Something the player taps calls Focus(); while a field has focus the window takes typed
// text, each typed character is appended (up to `characterLimit` characters), Backspace
// removes the last character, the label shows the text and `onChangeText` hears the whole
// text after each change. A release of the pointer that focuses no field, or Escape, ends
// focus; that Escape press is taken from the frame, so it does not also act as Back.
//
//   field.textComponent = label;  // the text lives in the label
//   field.characterLimit = 8;
//   field.onChangeText = [&solo](const std::string& text) { solo.OnChangeText(text); };
//   button.eventClick.Add([&field] { field.Focus(); });
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"

namespace engine {

class World;

class TextField : public Component {
 public:
  Ref<TextLabel> textComponent;
  int characterLimit = 0;  // in characters; 0 takes any length
  std::function<void(const std::string&)> onChangeText;

  // The label's text; empty without a label.
  std::string text() const;
  bool isFocused() const;
  void Focus();
  void Unfocus();
  // Applies this frame's typing ("\b" erases the last character).
  void Type(const std::string& typed);

  void OnDisable() override;
};

// The world's focused field, fed once a frame after the pointer is read.
class TextFocus {
 public:
  static TextFocus& Of(World& world);

  TextField* focused() const { return focused_.get(); }
  void Focus(TextField& field);
  void Unfocus();
  // Called by the frame loop once the frame's input is read.
  void Dispatch(World& world);

 private:
  Ref<TextField> focused_;
};

}  // namespace engine
