/*
 * Each enabling draws a tip number, lets the stored first-run flag replace it with 0, and then
 * fills in picture, text, background and boss effect where those references are set.
 */
#include "game/foundation/localization/LoadingTipText.h"

#include "engine/services/store/DeviceStore.h"
#include "game/foundation/debug/RunStore.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/TipChoice.h"

namespace {

constexpr const char* kFirstTipKey = "FIRST_TIP_LOADING";

}  // namespace

void LoadingTipText::OnEnable() {
  int n = language::DrawTipNumber(number, 4);
  engine::DeviceStore& store = foundation::RunStore();
  const bool first = store.GetInt(kFirstTipKey, 0) == 0;
  if (first) {
    // Written even when no picture or label is set, so the next enabling takes the random tip.
    store.SetInt(kFirstTipKey, 1);
    n = 0;
  }
  if (imageTip != nullptr) {
    imageTip->SetEnabled(first && !listImages.empty());
    if (first && !listImages.empty()) imageTip->SetSprite(listImages.front());
  }
  if (textTip != nullptr) textTip->SetText(language::LanguageManager::GetText(language::TipKey(tipStr, n)));

  const std::size_t background = isBossTheme ? 1 : 0;
  // A boss theme with fewer than two sprites leaves the background unchanged.
  if (bgRend != nullptr && background < allBgSprite.size()) bgRend->SetSprite(allBgSprite[background]);
  if (fxBoss != nullptr) fxBoss->SetActive(isBossTheme);
}
