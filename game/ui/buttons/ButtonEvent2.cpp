/*
 * Enabling the component starts a routine that redraws the label and then waits, so the text is
 * right as soon as the object is shown. Each pass reads the stored end again, so a changed end
 * appears at the next refresh.
 */
#include "game/ui/buttons/ButtonEvent2.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/ingame/Board_Begin.h"

namespace {

constexpr float kRefreshSeconds = 0.2f;  // real time
constexpr const char* kNoTimeLeft = "00:00:00";

}  // namespace

void ButtonEvent2::OnEnable() { StartRoutine(RefreshEveryFifthOfASecond()); }

engine::Routine ButtonEvent2::RefreshEveryFifthOfASecond() {
  for (;;) {
    ShowTimeLeft();
    co_await engine::WaitForSecondsRealtime{kRefreshSeconds};
  }
}

void ButtonEvent2::ShowTimeLeft() {
  const std::string& key = Board_Begin::KeyEventTime();
  const std::string text = PlayerPreferences::GetString(key, "");
  if (text.empty()) {
    textTimer->SetText(kNoTimeLeft);
    return;
  }
  const std::optional<DateTime> end = ParseDateText(text);
  if (!end) {
    // Only a text that differs from the last bad one is logged. A valid end in between does not
    // clear the memory, so the same bad text stays silent when it returns.
    if (text != reportedBadText)
      engine::Log::Warning("ButtonEvent2: the ability event's end time under \"" + key + "\" is not a date (\"" + text +
                           "\"); no time left is shown");
    reportedBadText = text;
    textTimer->SetText(kNoTimeLeft);
    return;
  }
  // An end equal to now already counts as over, so the formatter only gets positive spans.
  const TimeSpan left = *end - DateTime::Now();
  textTimer->SetText(left > TimeSpan::zero() ? MyLibrary::GetStringTimeSpanNoChar(left) : kNoTimeLeft);
}
