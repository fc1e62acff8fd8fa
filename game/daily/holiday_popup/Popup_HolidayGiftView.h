#pragma once
// The holiday gift popup's three boxes: the player opens one, the day's claim is written, and
// the box gives a one-day premium trial, an hour of a ship not owned yet, or 200 gems and 30
// ship cards.
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/daily/holiday/Popup_HolidayGift.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"

enum class HolidayOutcome { PremiumTrial, ShipTrial, Rewards };

class Popup_HolidayGiftView : public Popup_HolidayGift {
 public:
  static constexpr float kClosedScale = 0.68f;
  static constexpr float kOpenScale = 1.2f;
  static constexpr engine::Vector3 kOpenAt{0, 0, -1.5f};
  static constexpr double kTrialSeconds = 3600;
  static constexpr int kRewardGems = 200;
  static constexpr int kRewardCards = 30;
  static constexpr int kCardShips = 12;

  // ---- scene data ----
  engine::Ref<engine::Transform> parentBoxes;
  std::array<engine::Ref<engine::anim::Animator>, 3> allBoxAnimator;
  std::array<engine::Vector3, 3> allPositions{};
  engine::Ref<engine::GameObject> cover;
  std::vector<engine::Ref<engine::TextLabel>> textHeaders;
  std::vector<engine::Ref<engine::GameObject>> allHeaders;
  engine::Ref<engine::TextLabel> textTime;
  engine::Ref<engine::Transform> parentRewards;
  engine::Ref<engine::GameObject> coverRewards;
  engine::Ref<Popup_PremiumDailyRewards> popupPremium;  // with a one-day trial

  bool isOpenning = false;
  engine::Random random;

  // The chance threshold: 65 for a player with 2500 gems or a rich player with tech lab 3.
  static int Threshold();
  // What a draw r (0 to 99) gives: the premium trial at r >= threshold for a non-member, else a
  // ship trial when the trial rule offers one, else the rewards.
  static HolidayOutcome Outcome(int r, int threshold, bool premium, bool shipOffered);

  void OnEnable() override;
  void OnPressedButtonOpenBox(int box);
  void OnPressedButtonExitRewardCover();
  // Writes the claim of the day it is now.
  static void RecordClaim();
  void SetListRewards();

 private:
  engine::Routine IEOpenBox(int boxIndex);
  void Finish();
};
