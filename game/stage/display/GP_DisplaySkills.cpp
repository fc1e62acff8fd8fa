// The display's skill buttons, drone-skill cooldowns and the column of boxes and timers in
// the top-left corner. Every clock here is the scaled game clock: it stops while the game is.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/display/DisplayTexts.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/setup/GP_Setup.h"

namespace Astrapod::Gameplay {
namespace {

using engine::Vector3;

// Row n of the column, counted from 0, lies at y = kColumnTopY - n * kRowStep, so the third entry
// shown (n = 2) is at 7.1 - 3.0 = 4.1.
constexpr float kColumnX = -4.556f;
constexpr float kColumnTopY = 7.1f;
constexpr float kRowStep = 1.5f;
// Doubles as the "cooling" mark: SetDroneReady takes a scale of exactly one to mean that the slot
// is already ready, so this value has to differ from 1.
constexpr float kCoolingScale = 0.6f;

float Clock() { return static_cast<float>(engine::Time::time()); }

// Grey for a button that cannot fire, white for one that can.
void SetGrey(engine::SpriteRenderer* icon, bool grey) {
  if (icon) icon->material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
}

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

engine::GameObject* FirstChild(engine::Component* owner) {
  if (!owner || owner->transform().childCount() == 0) return nullptr;
  return &owner->transform().GetChild(0)->gameObject();
}

}  // namespace

// ---- the overdrive and talent buttons ----

void GP_Display::SetStateButtonPowerup() {
  // The grey look depends on the stock alone. The effect below plays on every call, also when the
  // count is 0 and the icon turns grey.
  SetGrey(overdriveIconRenderer.get(), GP_Datas::countOverdrive() < 1);
  if (textNumberPowerup)
    textNumberPowerup->SetText(DisplayTexts::Overdrive(GP_Datas::countOverdrive(), GP_Datas::realCountOverdrive()));
  Play(parFxSkill);
}

void GP_Display::SetStateButtonTalent(int _point) {
  SetGrey(talentIconRenderer.get(), _point < 1);
  if (textTalentPoint) textTalentPoint->SetText(std::to_string(_point));
  Play(parFxTalent);
}

void GP_Display::OnChangeTalentPoint(int talentPoints) { SetStateButtonTalent(talentPoints); }

// ---- skills ----

void GP_Display::UsePlayerSkill() {
  // One length drives both the timer row and the return of the buttons, so the bar empties at
  // about the moment the buttons come back.
  const float duration = Player_Get_Datas::GetSecretWeaponDuration();
  HideSkillButtons();
  SetOverdriveTimer(0, duration);
  Invoke(&GP_Display::ShowSkillButtons, duration);
  SetStateButtonPowerup();
}

// Two lengths are at work: the skill's own, from the drone's record, which hides the buttons and
// fills a timer row, and _duration, the slot's cooldown. _duration must be above zero, as its
// reciprocal is stored.
void GP_Display::SetDroneTimer(int _slotIndex, float _duration) {
  const float skillLength =
      Drone_Get_Datas::GetDroneSkillAttackDuration(GP_Setup::Instance().indexDrones().at(_slotIndex));
  SetDrone2Timer(0, skillLength);
  HideSkillButtons();
  Invoke(&GP_Display::ShowSkillButtons, skillLength);
  // The end time and the reciprocal let each step work out the fill without keeping the length.
  // With the clock at 100 and a duration of 8 the end is 108 and the factor 0.125; at 106, 2
  // seconds are left and the fill is 0.25.
  droneTimes[_slotIndex] = Clock() + _duration;
  deltaDroneTimes[_slotIndex] = 1 / _duration;
  SetDroneFills(_slotIndex, 1);
  // Shrinking the timer marks the slot as cooling. Without it SetDroneReady would return early at
  // the end and leave the countdown text standing.
  if (droneTimers[_slotIndex]) droneTimers[_slotIndex]->transform().SetLocalScale({kCoolingScale, kCoolingScale, 1});
}

void GP_Display::ResetDroneTimer() {
  for (int slot = 0; slot < kDroneSlots; ++slot) {
    // An end time of now counts as over, because StepDroneCooldowns compares with >=.
    droneTimes[slot] = Clock();
    SetDroneFills(slot, 0);
    SetDroneReady(slot);
  }
}

// Share runs from 1, just started, to 0, ready. The slot has two fills, which are kept equal; a
// missing one is skipped.
void GP_Display::SetDroneFills(int slot, float share) {
  for (const auto* fills : {&droneTimeRenderers, &droneBoxTimeRenderers})
    if (engine::SpriteRenderer* fill = (*fills)[slot].get()) fill->material().SetFloat("_Fillpercentage", share);
}

// The slot's cooldown is over: ready look and the ready effect, once.
void GP_Display::SetDroneReady(int slot) {
  engine::GameObject* timer = droneTimers[slot].get();
  // StepDroneCooldowns comes here on every step for a slot that is not cooling, so this test is
  // what keeps the ready effect from restarting each time.
  if (!timer || timer->transform().localScale() == Vector3::one()) return;
  if (droneTimeText[slot]) droneTimeText[slot]->SetText("");
  timer->transform().SetLocalScale(Vector3::one());
  Play(droneBtnFocusEfx[slot]);
  if (engine::GameObject* counting = FirstChild(droneTimeText[slot].get())) counting->SetActive(false);
}

void GP_Display::StepDroneCooldowns() {
  const float clock = Clock();
  for (int slot = 0; slot < kDroneSlots; ++slot) {
    if (clock >= droneTimes[slot]) {
      SetDroneReady(slot);
      continue;
    }
    // Above zero here, since slots whose time is up have left through the branch above.
    const float left = droneTimes[slot] - clock;
    SetDroneFills(slot, left * deltaDroneTimes[slot]);
    if (engine::TextLabel* text = droneTimeText[slot].get()) {
      text->SetText(DisplayTexts::Countdown(left));
      if (engine::GameObject* counting = FirstChild(text)) counting->SetActive(true);
    }
  }
}

// ---- the timers ----

void GP_Display::StartTimer(int timer, float duration) {
  // Set before SetTimerPositions, which finds the rows to place through this flag.
  inTime[timer] = true;
  SetTimerPositions();
  timeItem[timer] = Clock() + duration;
  // Duration must be above zero. A 5 second timer stores 0.2, so with 2 seconds left StepTimers
  // sets the fill to 0.4.
  deltaItemTime[timer] = 1 / duration;
  SetTimerFills(timer, 1);
}

void GP_Display::SetTimerFills(int timer, float share) {
  for (const auto& fill : itemRenderers[timer])
    if (fill) fill->material().SetFloat("_Progress", share);
}

// Unlike the overdrive, drone and heal timers, this one and the droid's do not show their object;
// until the caller does, StepTimers will not end them.
void GP_Display::SetItemTimer(float _duration) { StartTimer(kSuperTimer, _duration); }

void GP_Display::SetOverdriveTimer(int /*_slotIndex*/, float _duration) {
  StartTimer(kOverdriveTimer, _duration);
  if (itemTimers[kOverdriveTimer]) itemTimers[kOverdriveTimer]->SetActive(true);
}

void GP_Display::SetDrone2Timer(int /*_slotIndex*/, float _duration) {
  StartTimer(kDroneTimer, _duration);
  if (itemTimers[kDroneTimer]) itemTimers[kDroneTimer]->SetActive(true);
}

void GP_Display::SetDroid1Timer(float _duration) { StartTimer(kDroidTimer, _duration); }

void GP_Display::SetHealTimer(float _duration) {
  StartTimer(kHealTimer, _duration);
  if (itemTimers[kHealTimer]) itemTimers[kHealTimer]->SetActive(true);
}

// The text shows how many super power-ups wait behind the running one, and hides at zero.
void GP_Display::SetSuperCountText() {
  if (!textCountSupper) return;
  textCountSupper->gameObject().SetActive(countTimeSuper >= 1);
  if (countTimeSuper >= 1) textCountSupper->SetText(std::to_string(countTimeSuper));
}

void GP_Display::StepTimers() {
  const float clock = Clock();
  for (int timer = 0; timer < kTimers; ++timer) {
    if (!inTime[timer]) continue;
    if (timeItem[timer] > clock) {
      SetTimerFills(timer, (timeItem[timer] - clock) * deltaItemTime[timer]);
      continue;
    }
    engine::GameObject* shown = itemTimers[timer].get();
    // The flag stays set meanwhile, so a hidden timer keeps its place in the column.
    if (!shown || !shown->activeSelf()) continue;  // left as it is until it is shown
    if (timer == kSuperTimer && countTimeSuper >= 1) {
      // The next super power-up waiting in line takes over the row.
      countTimeSuper -= 1;
      SetSuperCountText();
      // Counted from this step and not from the old end time, so the next one gets its full
      // length. The object stays shown and the row does not move.
      timeItem[timer] = clock + superDuration;
      deltaItemTime[timer] = 1 / superDuration;
      SetTimerFills(timer, 1);
      continue;
    }
    shown->SetActive(false);
    // Cleared before the column is laid out again, so that the rows below move up by one.
    inTime[timer] = false;
    SetTimerPositions();
  }
}

// ---- the column ----

void GP_Display::ShowBox(engine::Transform* box, bool& flag, int count, bool withCount) {
  // The flag is raised even if the box is missing, and it is raised before the layout so that the
  // new row gets its place at once. The count is used only when withCount is set.
  if (box) {
    box->gameObject().SetActive(true);
    if (withCount)
      if (auto* text = box->gameObject().GetComponentInChildren<engine::TextLabel>(true))
        text->SetText(std::to_string(count));
  }
  flag = true;
  SetTimerPositions();
}

void GP_Display::SetCardBox() { ShowBox(itemBox.get(), hasCardBox, GP_Datas::countDroneCard(), true); }
void GP_Display::SetCoinEvent1() { ShowBox(eventCoinBox.get(), hasCoinEvent, GP_Datas::countCointEvent1(), true); }
void GP_Display::SetLuckyStarBox() { ShowBox(luckyStarBox.get(), hasLuckyStar, 0, false); }

// The order is that of the row constants: the three boxes, then the timers by index from
// kFirstTimerRow. SetTimerPositions and GetPosition both depend on it, so a new row has to be
// added in all of these places.
std::array<bool, GP_Display::kRows> GP_Display::RowsPresent() const {
  return {hasCoinEvent, hasLuckyStar, hasCardBox, inTime[0], inTime[1], inTime[2], inTime[3], inTime[4]};
}

// Packs the present rows without gaps. It has to run after any change to a flag that RowsPresent
// reads.
void GP_Display::SetTimerPositions() {
  const std::array<bool, kRows> present = RowsPresent();
  auto rowObject = [this](int row) -> engine::Transform* {
    if (row == kCoinEventRow) return eventCoinBox.get();
    if (row == kLuckyStarRow) return luckyStarBox.get();
    if (row == kDroneCardRow) return itemBox.get();
    engine::GameObject* timer = itemTimers[row - kFirstTimerRow].get();
    return timer ? &timer->transform() : nullptr;
  };
  int n = 0;
  for (int row = 0; row < kRows; ++row) {
    if (!present[row]) continue;
    if (engine::Transform* entry = rowObject(row))
      entry->SetLocalPosition({kColumnX, kColumnTopY - kRowStep * static_cast<float>(n), 0});
    // Counts a present row even if its object is missing, which keeps the result in step with
    // GetPosition.
    ++n;
  }
}

// Tells where a row is or would be, whether or not it is shown, by counting the present rows
// before it. With the coin and lucky star boxes up and no drone cards, the first timer row has n =
// 2 and lies 4.1 above uiTimer.
Vector3 GP_Display::GetPosition(int _itemIndex) const {
  const std::array<bool, kRows> present = RowsPresent();
  int n = 0;
  for (int row = 0; row < _itemIndex && row < kRows; ++row) n += present[row] ? 1 : 0;
  const float top = uiTimer ? uiTimer->position().y : 0;
  return {kColumnX, top + kColumnTopY - kRowStep * static_cast<float>(n), 0};
}

}  // namespace Astrapod::Gameplay
