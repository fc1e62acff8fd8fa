/*
 * Builds both text keys from one, so "txt_novideo" also needs "txt_novideo_desc"; without a shared
 * notice in the scene nothing is shown.
 */
#include "game/shop/cells/OfferSupport.h"

#include <string>

#include "game/foundation/localization/LanguageManager.h"
#include "game/home/notices/Popup_Notices.h"

namespace OfferSupport {

void Notice(const char* key) {
  using language::LanguageManager;
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(
        LanguageManager::GetText(key), LanguageManager::GetText(std::string(key) + "_desc"), [] {}, {}, true);
}

}  // namespace OfferSupport
