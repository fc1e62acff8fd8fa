#include "game/home/notices/Popup_CheatTime.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/hub/LogInDays.h"

namespace {

void EndShipAndDroneTrials() {}     // the hangar's ship trials (TrialManager.Reset) fill this in
void ResetWatchVideosCheat() {}     // the video offers (Popup_WatchVideos.ResetCheat) fill this in
void ResetFreeStartItem() {}        // the stage entry's free item (Panel_Items.ResetFreeItem) fills this in

}  // namespace

bool Popup_CheatTime::IsClockSetBack() { return MyLibrary::CheatTimeLogIn(kLogInDaysKey) < TimeSpan(0); }

void Popup_CheatTime::ResetCheat() {
  EndShipAndDroneTrials();
  ResetWatchVideosCheat();
  ResetFreeStartItem();
}

void Popup_CheatTime::OnEnable() {
  ResetCheat();
  if (buttonPay) buttonPay->SetActive(false);
  StartRoutine(ShowClock());
}

engine::Routine Popup_CheatTime::ShowClock() {
  while (true) {
    const double behind = -TotalSeconds(MyLibrary::CheatTimeLogIn(kLogInDaysKey));
    if (textNotice) textNotice->SetText(MyLibrary::SecondsToStringHHMMSS(behind > 0 ? behind : 0));
    co_await engine::WaitForSecondsRealtime{1};
  }
}

