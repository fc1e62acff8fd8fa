#pragma once
// The premium daily gift: a member claims the premium daily bundle (300 gems, 20 drone cards,
// 10 ship cards) once a local day; a trial popup (the template's `trial`) first grants
// `dayTrial` days of premium. The claim lays the granted rewards out under a cover; closing it
// shows `popupPrefabs` (a notice that closes itself) when less than 12 hours of a dated
// membership remain, then hides the popup and calls `exitEvent`. The home board, the login
// calendar, the holiday gift and the gift tab show it.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

class Popup_PremiumDailyRewards : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_PremiumDailyCollect";
  static constexpr const char* kTrialTemplate = "Boards/Popup_Common/Popup_PremiumDailyCollect(ENGLISH)";
  static constexpr double kSecondsPerDay = 86400;
  static constexpr double kLowTimeSeconds = 43200;
  static constexpr double kTimerStep = 0.2;
  static constexpr int kFixedTrialDays = 3;
  static constexpr float kNoticeSeconds = 2.5f;  // the low-time notice closes by itself

  // ---- scene data ----
  bool trial = false;        // claiming starts a premium trial
  std::string popupPrefabs;  // the low-time notice's template, shown for kNoticeSeconds
  engine::Ref<engine::TextLabel> textHeader, textPremiumTimer;
  std::array<engine::Ref<engine::TextLabel>, 3> textBonusValues;
  std::array<engine::Ref<engine::TextLabel>, 4> textInfos;
  engine::Ref<engine::GameObject> loadingObject, coverRewards;
  engine::Ref<engine::Transform> parentRewards;

  // ---- state ----
  int dayTrial = 1;
  bool claimed = false;
  bool appear = false;
  std::function<void()> exitEvent;

  void SetPopup(std::function<void()> exit);
  // The timer text: "txt_trial_premium" with the days.
  void SetTextTrial(int days);
  // Always three days, whatever is asked, with the trial text.
  void SetDayTrial(int days);
  void OnEnable() override;
  void OnPressedButtonClaim();
  void OnPressedButtonExitRewardCover();
  void Appear() { appear = true; }
  void OffBoard() override;

 private:
  void SetFirstTexts();
  void GrantRewards();
  engine::Routine IETimer();
  engine::Routine IECloseCover();
  bool textsSet_ = false;
};
