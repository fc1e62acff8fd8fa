/*
 * Polls the stored buff from a single routine and ends it through a notice, or at once when no
 * notice can be made. Watch drives the loop, Notice supplies a cached popup, and the callback
 * handed to that popup does the reset. Until the callback runs the buff still counts as over, so
 * the loop relies on the notice being active not to show it again.
 */
#include "game/campaign/interest/InterestBuffWatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/campaign/interest/Popup_VideoCards.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/maps/Board_Maps.h"

// Has to run before the reset, which sets the stored kind to 0 and so loses the name.
void Popup_InrerestExpired::Show() {
  if (textInfo)
    textInfo->SetText(Morvix::Utility::FormatText(
        "\"{0}\"\n{1}", {Popup_VideoCards::GetNameSpecInrerest(Board_Maps::IndexSpecInrerest()),
                         language::LanguageManager::GetText("txt_special_inrerest_expired_desc")}));
  gameObject().SetActive(true);
}

Popup_InrerestExpired* InterestBuffWatch::Notice() {
  if (popup_) return popup_.get();
  const engine::Template* source = engine::Resources::TryLoad(Popup_InrerestExpired::kTemplate);
  if (!source) return nullptr;
  engine::GameObject* made = engine::World::Current().resources().Instantiate(*source, &transform());
  // Kept hidden so that Watch does not take a new notice for one already showing.
  made->SetActive(false);
  popup_ = *made->GetComponent<Popup_InrerestExpired>();
  return popup_.get();
}

void InterestBuffWatch::StartWatching(bool hideFirst) {
  // Two loops at once could each reset the buff and call onReset.
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(Watch(hideFirst));
}

engine::Routine InterestBuffWatch::Watch(bool hideFirst) {
  // Checks popup_ instead of calling Notice(), which would build a popup just to hide it.
  if (hideFirst && popup_ && popup_->gameObject().activeSelf()) popup_->gameObject().SetActive(false);
  while (true) {
    co_await engine::WaitForSeconds{1};
    if (!Board_Maps::IsSpecInrerestOver()) continue;
    Popup_InrerestExpired* notice = Notice();
    if (!notice) {
      Board_Maps::ResetSpecInrerest();
      if (onReset) onReset();
      continue;
    }
    if (notice->gameObject().activeSelf()) continue;
    notice->animEventCallback = [this] {
      Board_Maps::ResetSpecInrerest();
      if (scrollActive) scrollActive(true);
      if (onReset) onReset();
    };
    if (scrollActive) scrollActive(false);
    notice->Show();
  }
}
