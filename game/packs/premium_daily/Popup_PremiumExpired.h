#pragma once
// The notice about the end of the premium membership. Opened while the membership still runs,
// it counts the time left down; opened after the end, it clears the held-premium flag (so it
// shows once per end), sets the ads' count-through to 3, and hides itself as soon as the player
// is premium again. Its go-to-shop button opens the premium offer.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

class ClockTimer;

class Popup_PremiumExpired : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_PremiumExpired";
  static constexpr double kExitDelay = 3;
  static constexpr double kStep = 0.2;
  static constexpr int kCountThroughAdsAfterEnd = 3;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, textStatus;
  engine::Ref<engine::GameObject> btnExit;
  engine::Ref<ClockTimer> clockTimer;

  std::function<void()> exitEvent;

  void SetPopup(std::function<void()> exit);
  void OnEnable() override;
  void OnPressedButtonGoToShop();
  void Appear() {}
  void OffBoard() override;

 private:
  engine::Routine IEShowExit();
  engine::Routine IECountDown();
  engine::Routine IEWaitForPremium();
  bool textsSet_ = false;
};
