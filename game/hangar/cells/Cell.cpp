/*
 * Fills one grid tile from the values a board hands it and runs its two countdowns. The SetCell
 * overloads build on a shared one that sets id, icon, grey look and frame, then add status, level
 * and colour. SetStatusUnlock starts or stops both countdown routines, which look up their times
 * by the cell's id, so SetCell has to give the id first. Parts that a prefab leaves unset are
 * mostly skipped by null checks.
 */
#include "game/hangar/cells/Cell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

// A half star keeps its full height and takes half the width.
constexpr float kStarSize = 1.28f, kHalfStar = 0.64f;
constexpr engine::Color kLockedTint{0.4f, 0.4f, 0.4f, 1};

// Pads to at least two digits and cuts nothing off: 5 gives "05", 120 gives "120".
std::string TwoDigits(long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", value);
  return text;
}

// Drones and ships keep their unlocks in separate records, so the id decides which one is asked.
bool Owned(int id) {
  return ShipTrial::IsDrone(id) ? Drone_Saved_Datas::IsDroneUnlocked(id) : Player_Saved_Datas::IsPlayerUnlocked(id);
}

}  // namespace

// Negative time counts as 0 and fractions are dropped. 93784 s is 1 day, 2 h, 3 min and 4 s,
// giving "01:02:03:04". Red looks at the hours part alone, so 86700 s (1 day, 5 min) gives
// "01:05:00" in red.
CountdownText CountdownText::Of(double secondsLeft) {
  const auto r = static_cast<long long>(std::floor(std::max(secondsLeft, 0.0)));
  const long long days = r / 86400, hours = r % 86400 / 3600, minutes = r % 3600 / 60, seconds = r % 60;
  std::string text;
  if (days >= 1) text += TwoDigits(days) + ":";
  if (hours >= 1) text += TwoDigits(hours) + ":";
  text += TwoDigits(minutes) + ":" + TwoDigits(seconds);
  return {text, hours == 0};
}

void Cell::Awake() {
  if (mainRenderer) mainRenderer->material();  // its own copy, so greying one cell greys no other
}

void Cell::SetGrey(bool grey) {
  if (mainRenderer) mainRenderer->material().SetFloat(engine::Material::kEffectAmount, grey ? 1.f : 0.f);
}

void Cell::SetCell(int newId, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr) {
  id = newId;
  if (mainRenderer) mainRenderer->SetSprite(mainSpr);
  SetGrey(!isBought);
  SetCell(cellSpr);
}

// A negative `lv` leaves the level badge as it was, whereas the overload with an int level and a
// colour hides it through SetLv.
void Cell::SetCell(int newId, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr,
                   bool /*selected*/, const std::string& status, int lv) {
  SetCell(newId, mainSpr, isBought, cellSpr);
  SetSelect(false, status);
  if (lv >= 0) SetLv(lv);
}

void Cell::SetCell(int newId, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr,
                   bool /*selected*/, const std::string& status, int lv, engine::Color cellColor) {
  SetCell(newId, mainSpr, isBought, cellSpr);
  SetSelect(false, status);
  SetLv(lv);
  if (cellRenderer) cellRenderer->SetColor(cellColor);
}

void Cell::SetCell(int newId, const engine::Sprite& mainSpr, bool isBought, const engine::Sprite& cellSpr,
                   bool /*selected*/, const std::string& status, const std::string& strLv, engine::Color cellColor) {
  SetCell(newId, mainSpr, isBought, cellSpr);
  SetSelect(false, status);
  SetLv(strLv);
  if (cellRenderer) cellRenderer->SetColor(cellColor);
}

void Cell::SetCell(const engine::Sprite& cellSpr) {
  if (cellRenderer) cellRenderer->SetSprite(cellSpr);
}

void Cell::SetCell(const engine::Sprite& cellSpr, bool /*selected*/, const std::string& status) {
  SetCell(cellSpr);
  SetSelect(false, status);
}

void Cell::SetCell(const engine::Sprite& cellSpr, bool isBought) {
  SetCell(cellSpr);
  SetGrey(!isBought);
}

// A cell without a lock object ignores the call entirely, so its collider and frame colour stay as
// they are.
void Cell::SetCell(bool actived) {
  if (!locked) return;
  locked->SetActive(!actived);
  if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(actived);
  if (cellRenderer) cellRenderer->SetColor(actived ? engine::Color::white() : kLockedTint);
}

// The tag depends on the text alone: an empty status hides it, whatever `selected` says.
void Cell::SetSelect(bool /*selected*/, const std::string& status) {
  Show(parentStatus, !status.empty());
  if (textStatus) textStatus->SetText(status);
}

void Cell::SetLv(int lv) {
  Show(parentLv, lv >= 0);
  if (lv >= 0 && textLv) textLv->SetText(std::to_string(lv));
}

void Cell::SetLv(const std::string& strLv) {
  Show(parentLv, !strLv.empty());
  if (textLv) textLv->SetText(strLv);
}

void Cell::SetCover(bool actived) { Show(cover, actived); }
void Cell::SetStateButton(bool actived) { SetGrey(!actived); }
void Cell::SetIsOffer(bool hasOffer) { Show(offer, hasOffer); }

// The sprites are swapped before the rating is checked, so even a hidden row takes the normal or
// legendary look. A negative rating hides the row; 0 keeps the row active with no star shown.
void Cell::SetStars(float star, bool isLegend) {
  if (!parentStars) return;
  const std::size_t look = isLegend ? 1 : 0;
  for (auto& display : allStars)
    if (look < allStarSprites.size()) display->SetSprite(allStarSprites[look]);
  if (star < 0 || allStars.empty()) {
    parentStars->SetActive(false);
    return;
  }
  parentStars->SetActive(true);
  for (int i = 0; i < static_cast<int>(allStars.size()); ++i) {
    engine::SpriteRenderer& display = *allStars[static_cast<std::size_t>(i)];
    // `d` is what remains of the rating at star i. For 2.5, stars 0 and 1 are full and star 2 has
    // d = 0.5, so it is drawn half; for 2.3 star 2 has d = 0.3 and stays hidden.
    const float d = star - static_cast<float>(i);
    const bool half = d >= 0.5f && d < 1;
    display.SetSize({half ? kHalfStar : kStarSize, kStarSize});
    display.gameObject().SetActive(half || star - 0.5f > static_cast<float>(i));
  }
}

void Cell::SetTrial() {
  if (!parentTrial) return;
  // The old routine is stopped first, otherwise a refilled cell would run two countdowns and
  // report the end twice.
  if (updateTrial) StopRoutine(updateTrial);
  updateTrial = {};
  if (ShipTrial::IsTrialRunning(id)) updateTrial = StartRoutine(TrialCountdown());
  else parentTrial->SetActive(false);
}

engine::Routine Cell::TrialCountdown() {
  parentTrial->SetActive(true);
  const int rank = PlayerPreferences::GetInt("TRIAL_RANK_" + std::to_string(id), 0);
  // The saved rank is clamped so that a value out of range cannot index past the letters.
  const std::string letter = Player_Get_Datas::listRankStrings[static_cast<std::size_t>(
      std::clamp(rank, 0, Player_Saved_Datas::MAX_RANK_INDEX))];
  while (ShipTrial::SecondsLeft(id) > 0 && !Owned(id)) {
    // Whole days are dropped from the display: 90061 s left shows as 01:01:01. The loop condition
    // still uses the full time.
    const auto left = static_cast<long long>(ShipTrial::SecondsLeft(id)) % 86400;
    if (textTimeTrial)
      textTimeTrial->SetText(letter + " " + TwoDigits(left / 3600) + ":" + TwoDigits(left % 3600 / 60) + ":" +
                             TwoDigits(left % 60));
    co_await engine::WaitForSeconds{1};
  }
  // The trial is ended before the refresh callback, so a board that reads its data again there no
  // longer finds it running.
  if (ShipTrial::IsOnTrial(id)) ShipTrial::EndTrial(id);
  if (refreshEvent) refreshEvent();
  parentTrial->SetActive(false);
}

void Cell::SetStatusUnlock(std::function<void()> onRefresh, const std::string& strStatus) {
  // Stored before SetTrial, so the countdown started there reports to the new callback.
  refreshEvent = std::move(onRefresh);
  SetTrial();
  if (updateStars) StopRoutine(updateStars);
  updateStars = {};
  // Must be set before the routine starts, because it is the routine's loop condition; an empty
  // status turns the star countdown off.
  isUpdateTime = !strStatus.empty();
  if (isUpdateTime) {
    Show(parentStatusUnlock, true);
    if (textStatusUnlock) textStatusUnlock->SetText(strStatus);
    updateStars = StartRoutine(StarUnlockCountdown());
    return;
  }
  if (textTimeStars) textTimeStars->SetText("");
  Show(parentStatusUnlock, false);
}

engine::Routine Cell::StarUnlockCountdown() {
  const double length =
      ShipTrial::IsDrone(id) ? Drone_Get_Datas::GetTimeStarUnlocks(id) : Player_Get_Datas::GetTimeStarUnlocks(id);
  const std::string key = "TIME_UNLOCK_BY_STAR_" + std::to_string(id);
  while (isUpdateTime) {
    double elapsed = MyLibrary::GetTotalSecondsTravelTime(key);
    // -1 is the answer for a key with no saved start time: the period then begins now, at the
    // first showing, with its full length left.
    if (elapsed == -1) {
      MyLibrary::UpdateSystemTimeSaved(key);
      elapsed = 0;
    }
    if (length - elapsed > 0) {
      const CountdownText countdown = CountdownText::Of(length - elapsed);
      if (textTimeStars) {
        textTimeStars->SetText(countdown.text);
        textTimeStars->SetColor(countdown.red ? engine::Color::red() : engine::Color::white());
      }
    } else {
      // Clearing the flag lets the loop end after its last wait.
      isUpdateTime = false;
      if (textTimeStars) textTimeStars->SetText("");
      Show(parentStatusUnlock, false);
    }
    // Polls five times a second, so the shown seconds follow the clock closely.
    co_await engine::WaitForSeconds{0.2f};
  }
}
