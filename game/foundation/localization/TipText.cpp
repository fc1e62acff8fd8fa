/*
 * Draws a new number at each enabling, with 2 as the beginner count, and shows its text.
 */
#include "game/foundation/localization/TipText.h"

#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/TipChoice.h"

void TipText::OnEnable() {
  const int n = language::DrawTipNumber(number, 2);
  if (textTip != nullptr) textTip->SetText(language::LanguageManager::GetText(language::TipKey(tipStr, n)));
}
