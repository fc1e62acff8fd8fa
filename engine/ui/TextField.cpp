/*
 * Carries a frame's typed text to the one field that has focus. TextFocus::Dispatch hands the
 * input string to the field's Type, which edits a copy of the label's text and writes it back when
 * it differs. The field keeps no text of its own, and textInputWanted is switched together with
 * the focus.
 */
#include "engine/ui/TextField.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// The top two bits of a UTF-8 continuation byte are 10: 0xA9 & 0xC0 gives 0x80, while 'a' (0x61)
// gives 0x40.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The UTF-8 characters of `text` (continuation bytes are not counted).
int CharacterCount(const std::string& text) {
  int count = 0;
  for (char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// Removes the last UTF-8 character, whatever its length.
void EraseLast(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

std::string TextField::text() const { return textComponent ? textComponent->text() : std::string(); }

bool TextField::isFocused() const { return TextFocus::Of(World::Current()).focused() == this; }

void TextField::Focus() { TextFocus::Of(World::Current()).Focus(*this); }

void TextField::Unfocus() {
  // Without this check, disabling an unfocused field would end another field's focus.
  if (isFocused()) TextFocus::Of(World::Current()).Unfocus();
}

void TextField::Type(const std::string& typed) {
  if (!textComponent || typed.empty()) return;
  std::string text = textComponent->text();
  int count = CharacterCount(text);
  for (std::size_t i = 0; i < typed.size();) {
    // Takes a character with all its bytes, so the limit never cuts one in half: "a\xC3\xA9" goes
    // in steps of 1 and 2 bytes.
    std::size_t length = 1;
    while (i + length < typed.size() && IsContinuation(typed[i + length])) ++length;
    if (typed[i] == '\b') {
      if (count > 0) --count;
      EraseLast(text);
    } else if (characterLimit <= 0 || count < characterLimit) {
      ++count;
      text.append(typed, i, length);
    }
    i += length;
  }
  // A character past the limit, or "\b" on empty text, changes nothing and so calls nobody.
  if (text == textComponent->text()) return;
  textComponent->SetText(text);
  if (onChangeText) onChangeText(text);
}

void TextField::OnDisable() { Unfocus(); }

TextFocus& TextFocus::Of(World& world) {
  if (auto* focus = world.services().Find<TextFocus>()) return *focus;
  return world.services().Set(std::make_unique<TextFocus>());
}

void TextFocus::Focus(TextField& field) {
  focused_ = &field;
  InputState::Of(World::Current()).textInputWanted = true;
}

void TextFocus::Unfocus() {
  focused_ = nullptr;
  InputState::Of(World::Current()).textInputWanted = false;
}

void TextFocus::Dispatch(World& world) {
  InputState& input = InputState::Of(world);
  TextField* field = focused_.get();
  if (!field || !field->isActiveAndEnabled()) {
    if (input.textInputWanted) Unfocus();
    return;
  }
  // Comes before the checks that end focus, so text from the same frame as Escape or a tap is
  // kept.
  field->Type(input.inputString());
  // Escape ends typing and is not also the back key.
  if (input.GetKeyDown(KeyCode::Escape)) {
    input.ConsumeKeyDown(KeyCode::Escape);
    Unfocus();
  } else if (input.GetMouseButtonUp(0)) {
    Unfocus();  // a tap elsewhere; a tap on a field focuses it again later in the frame
  }
}

}  // namespace engine
