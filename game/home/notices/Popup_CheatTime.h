#pragma once
// The clock-cheat notice, shown by the home board when the device clock reads earlier than a
// day start the game has already seen ("LogInDays"). Each time it is shown it takes back what
// a moved clock could have won (ResetCheat), hides its pay option and counts down, in its
// notice line, how far the clock still lags behind; its Popup_Notices closes it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Popup_CheatTime : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_CheatTime";

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textNotice;
  engine::Ref<engine::GameObject> buttonPay;  // hidden: there is nothing to pay for yet

  // The device clock was set back behind the last day start seen.
  static bool IsClockSetBack();
  // Ends the running ship and drone trials and resets the video-offer and free-item counters.
  static void ResetCheat();
  // The supply gift's part of ResetCheat (its running reward ends), filled by its owner once per run.
  static void FillSupplyGiftReset(std::function<void()> run);

  void OnEnable() override;

 private:
  engine::Routine ShowClock();
};
