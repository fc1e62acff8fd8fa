/*
 * Switches a tab between its locked and open look and passes a press on to the board's callback;
 * both paths settle stageUnlock first.
 */
#include "game/campaign/boss_boards/Tab_Boss.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/UpperText.h"

void Tab_Boss::SettleStageUnlock() {
  if (stageUnlock == -1) stageUnlock = transform().GetSiblingIndex();
}

void Tab_Boss::SetLock(bool locked) {
  SettleStageUnlock();
  if (textCover) {
    // Position 0 reads stage 10 and position 1 reads 20. An unsettled -1 would read 0, hence the
    // call above.
    textCover->SetText(language::ToUpperText(language::LanguageManager::GetText("txt_unlockatstage") + " " +
                                             std::to_string(10 * stageUnlock + 10)));
    if (engine::Transform* cover = textCover->transform().parent()) cover->gameObject().SetActive(locked);
  }
  if (bossLock) bossLock->SetActive(locked);
  if (bossUnlock) bossUnlock->SetActive(!locked);
  if (btnIconRenderer) btnIconRenderer->material().SetFloat("_EffectAmount", locked ? 1.f : 0.f);
  if (bgRenderer) bgRenderer->material().SetFloat("_EffectAmount", locked ? 0.75f : 0.f);
}

void Tab_Boss::OnPressedButtonFight() {
  SettleStageUnlock();
  // A tab without a callback ignores the press.
  if (callback) callback(indexBoss);
}
