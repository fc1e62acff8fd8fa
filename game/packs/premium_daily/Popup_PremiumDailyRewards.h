#pragma once
// The premium daily gift popup, as far as the login calendar and the holiday gift show it:
// activating it shows it; its claim marks the day's premium gift collected, starts `dayTrial`
// days of premium membership when the template makes it a trial popup, and grants the premium
// daily bundle. The premium offers themselves come with the packs.
#include <functional>

#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

class Popup_PremiumDailyRewards : public Popup {
 public:
  static constexpr double kSecondsPerDay = 86400;

  // ---- scene data ----
  int dayTrial = 1;
  bool trial = false;  // claiming starts a premium trial
  std::function<void()> exitEvent;
  engine::Ref<engine::TextLabel> textTrial;

  // The trial label: the text "txt_trial_premium" with the days.
  void SetTextTrial(int days);
  void OnPressedButtonClaim();
  void OffBoard() override;
};
