/*
 * Measures how far the device clock lags and undoes what a moved clock could have won. The reset
 * runs on every enabling, before the clock routine starts.
 */
#include "game/home/notices/Popup_CheatTime.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/home/LogInDays.h"

namespace {

void EndShipAndDroneTrials() {}  // the hangar's ship trials (TrialManager.Reset) fill this in
struct SupplyGiftReset {
  std::function<void()> run;
};
// The stored function may be empty, in which case this part of the reset does nothing.
void ResetWatchVideosCheat() {
  if (const auto& run = foundation::RunState<SupplyGiftReset>().run) run();
}

}  // namespace

void Popup_CheatTime::FillSupplyGiftReset(std::function<void()> run) {
  foundation::RunState<SupplyGiftReset>().run = std::move(run);
}

bool Popup_CheatTime::IsClockSetBack() { return MyLibrary::CheatTimeLogIn(kLogInDaysKey) < TimeSpan(0); }

void Popup_CheatTime::ResetCheat() {
  EndShipAndDroneTrials();
  ResetWatchVideosCheat();
  Panel_Items::ResetFreeItem();
}

void Popup_CheatTime::OnEnable() {
  ResetCheat();
  if (buttonPay) buttonPay->SetActive(false);
  StartRoutine(ShowClock());
}

engine::Routine Popup_CheatTime::ShowClock() {
  while (true) {
    // The difference is negative while the clock lags, so it is negated for display: -90 s shows
    // as 90 s, while +10 s gives -10 and is held at 0.
    const double behind = -TotalSeconds(MyLibrary::CheatTimeLogIn(kLogInDaysKey));
    if (textNotice) textNotice->SetText(MyLibrary::SecondsToStringHHMMSS(behind > 0 ? behind : 0));
    co_await engine::WaitForSecondsRealtime{1};
  }
}
