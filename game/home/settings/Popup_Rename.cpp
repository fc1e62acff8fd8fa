/*
 * Fills the popup from the stored name on each showing, and on Save either stores the new name and
 * closes or shows a notice and stays open.
 */
#include "game/home/settings/Popup_Rename.h"

#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"

namespace {

// Counts the bytes that begin a character: five Cyrillic letters take 10 bytes, 5 of them
// continuation bytes, and count as 5.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;  // continuation bytes of UTF-8 are not characters
  return count;
}

}  // namespace

bool Popup_Rename::IsValidName(std::string_view name) {
  const std::size_t length = CharacterCount(name);
  return length >= kMinLength && length <= kMaxLength;
}

void Popup_Rename::OnEnable() {
  if (textName) textName->SetText(DataUser::userName().value_or(""));
  // Clears a refusal left from an earlier showing.
  if (textNotice) textNotice->SetText("");
}

bool Popup_Rename::OnPressedButtonSave(std::string_view name) {
  if (!IsValidName(name)) {
    if (textNotice) textNotice->SetText(language::LanguageManager::GetText("txt_rename_invalid"));
    return false;
  }
  DataUser::SetUserName(name);
  OnPressedButtonExit();
  return true;
}
