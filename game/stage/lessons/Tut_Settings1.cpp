/*
 * Keeps the slider, the texts and the save box in step with the live multiplier in GP_Time and the
 * stored one in TimeSlider. Each opening resets the live speed, derives a slider level from it and
 * redraws; after that the slider's handler is what changes the speed. The handler is attached in
 * Start, which follows the first OnEnable, so the first opening positions the slider without
 * counting as a change.
 */
#include "game/stage/lessons/Tut_Settings1.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/analytics/LogEvents.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/stage_boards/ingame/TimeSlider.h"
#include "game/ui/sliders/Slider.h"

namespace {

constexpr int kLevelNotInTable = 1;

// Zero and negative values both mean that no speed is saved.
bool HasSavedSpeed() { return TimeSlider::SaveSpeed() > 0; }

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The match is exact, which works for multipliers copied straight out of the same table; a speed
// the table lacks is shown as level 1.
int LevelOf(float multiplier, const std::vector<float>& table) {
  const auto found = std::find(table.begin(), table.end(), multiplier);
  return found == table.end() ? kLevelNotInTable : static_cast<int>(found - table.begin());
}

}  // namespace

void Tut_Settings1::Start() {
  const std::vector<engine::Sprite>& marks =
      Board_Pause::IsRedTime() ? allTimeSliderRedSprites : allTimeSliderBlueSprites;
  // The loop ends at the shorter of the two lists, and empty renderer slots are skipped.
  for (std::size_t i = 0; i < allTimeSliderRends.size() && i < marks.size(); ++i)
    if (engine::SpriteRenderer* mark = allTimeSliderRends[i].get()) SceneParts::SwapPicture(*mark, marks[i]);
  ShowSaveButton();
  if (sliderTimeScale) sliderTimeScale->onChange = [this](float value) { OnChangeSlider(value); };
}

void Tut_Settings1::OnEnable() {
  const std::vector<float>& table = Board_Pause::listTimeScales();
  // Levels are table indices, so six entries give stops 0 to 5. The cast comes before the
  // subtraction, so an empty table gives -1 and not a wrapped unsigned number.
  if (sliderTimeScale) sliderTimeScale->maxValue = static_cast<float>(table.size()) - 1;
  PlaceMarks(table.size());
  if (btnAccept) btnAccept->SetActive(false);
  GP_Time::rawTimeScale() = 1;
  GP_Time::timeMulti() = HasSavedSpeed() ? TimeSlider::SaveSpeed() : 1;
  ShowSavedBox();
  const int level = LevelOf(GP_Time::timeMulti(), table);
  ShowSpeedTexts(level);
  // From the second opening on this runs the change handler too, which stops the focus.
  if (sliderTimeScale) sliderTimeScale->SetValue(static_cast<float>(level));
}

void Tut_Settings1::OnChangeSlider(float value) {
  if (focusGameSpeed && focusGameSpeed->isActiveAndEnabled() && !stopFocus) {
    stopFocus = true;
    focusGameSpeed->SetTrigger("Stop");
  }
  const std::vector<float>& table = Board_Pause::listTimeScales();
  const int last = static_cast<int>(table.size()) - 1;
  // The fraction is dropped, so 2.9 selects level 2. The inner max keeps the upper bound at 0 for
  // an empty table, as clamp needs its low bound not to exceed its high one.
  const int level = std::clamp(static_cast<int>(std::trunc(value)), 0, std::max(last, 0));
  if (!table.empty() && GP_Time::timeMulti() != table[level]) {
    GP_Time::timeMulti() = table[level];
    // Once a speed is saved, the stored value follows the slider; otherwise only the live
    // multiplier changes.
    if (HasSavedSpeed()) TimeSlider::SetSaveSpeed(GP_Time::timeMulti());
    if (!isChange) {
      isChange = true;
      // One panel raises the count by at most one, however often the slider moves. The count stops
      // rising at 5: a stored 4 passes this test, becomes 5, and the refresh below offers the save
      // button at once.
      if (TimeSlider::CountChange() <= kSaveOfferedAfter && !addCount) {
        addCount = true;
        TimeSlider::SetCountChange(TimeSlider::CountChange() + 1);
        ShowSaveButton();
      }
      LogEvents::LogEventChangedGameSpeedQuick();
    }
  }
  ShowSpeedTexts(level);
  if (btnAccept && !btnAccept->activeSelf()) btnAccept->SetActive(true);
}

void Tut_Settings1::OnPressedButtonSave() {
  // Storing -1 fails the test in HasSavedSpeed, which is how a saved speed is forgotten.
  TimeSlider::SetSaveSpeed(HasSavedSpeed() ? -1 : GP_Time::timeMulti());
  ShowSavedBox();
}

void Tut_Settings1::PlaceMarks(std::size_t entries) {
  if (!sliderTimeScale || entries == 0) return;
  const Slider& slider = *sliderTimeScale;
  const float first = slider.minX(), last = slider.maxX();
  for (std::size_t i = 0; i < allTimeSliderRends.size(); ++i) {
    engine::SpriteRenderer* mark = allTimeSliderRends[i].get();
    if (!mark) continue;
    const bool stop = i < entries;
    mark->gameObject().SetActive(stop);
    if (!stop) continue;
    // Marks are spread evenly from the slider's left end to its right: with six entries, mark 2
    // sits at 2/5, or 0.4 of the way. A single entry stays at the left end, which avoids dividing
    // by zero.
    const float along = entries > 1 ? static_cast<float>(i) / static_cast<float>(entries - 1) : 0.f;
    engine::Transform& at = mark->transform();
    const engine::Vector3 local = at.localPosition();
    at.SetLocalPosition({first + (last - first) * along, local.y, local.z});
  }
}

void Tut_Settings1::ShowSaveButton() {
  if (!btnSave) return;
  const bool offered = TimeSlider::CountChange() > kSaveOfferedAfter;
  btnSave->SetActive(offered);
  if (bgRend) bgRend->SetSize({offered ? kWidthWithSave : kWidthWithoutSave, bgRend->size().y});
}

void Tut_Settings1::ShowSpeedTexts(int level) {
  if (textInfo) textInfo->SetText(language::LanguageManager::GetText("txt_speed_lv" + std::to_string(level)));
  if (textTimeScale) textTimeScale->SetText(OneDecimal(GP_Time::timeMulti()));
}

void Tut_Settings1::ShowSavedBox() {
  const std::size_t shown = HasSavedSpeed() ? 1 : 0;
  if (boxSave && shown < boxSprites.size()) SceneParts::SwapPicture(*boxSave, boxSprites[shown]);
}
