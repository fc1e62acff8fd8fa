#pragma once
// The key-box board: box t opens for 30 keys of kind t (missing keys are bought with gems) or,
// once per cooldown, for a rewarded video (the first time for boxes 0 and 1 without one). An
// opening draws the box's rewards, grants them at once and reveals them one by one on the
// reward cover; its VIP points are paid when the cover closes.
#include <array>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/Board.h"
#include "game/ui/rewards/Box_Rewards.h"

class Board_QuestRewards : public Board {
 public:
  static constexpr float timeUpdate = 1;
  static constexpr float kRevealStep = 0.18f;
  static constexpr engine::Vector3 kFocusAt{1.5f, 0.625f, -0.1f};  // on either open button
  // The box shown; the quest board's box buttons set it.
  static int& typeBox();

  // ---- scene data ----
  std::array<engine::Ref<engine::GameObject>, 3> allBoxes;
  std::array<engine::Ref<engine::anim::Animator>, 3> boxAnimators;
  std::array<engine::Ref<engine::Transform>, 2> allBtnOpen;  // with keys, free
  engine::Ref<engine::TextLabel> textKeyCount, textLabelBtnOpenNow, textLabelBtnOpenNow2, textLabelOpenFree,
      textTimeOpenFree;
  engine::Ref<engine::GameObject> gemIcon;  // on the open button while keys are missing
  engine::Ref<engine::SpriteRenderer> btnFreeRenderer;
  engine::Ref<engine::GameObject> skipVideo, skipVideo2;
  engine::Ref<engine::GameObject> coverUi, coverRewards, btnCollect;
  // A video for a bonus after an opening. What a bonus grants is not decided, so the button
  // stays hidden: each opening only moves it onto the last revealed cell.
  engine::Ref<engine::GameObject> btnBonusVideo;
  engine::Ref<engine::Transform> listRewards;
  engine::Ref<Box_Rewards> boxKeyBuy;
  engine::Ref<engine::TextLabel> textPriceKeys;
  engine::Ref<engine::GameObject> keyBuyGroup;    // the two above, shown over the buy-keys notice
  engine::Ref<engine::GameObject> loadingObject;  // shown while the free opening's video runs
  // Attention markers, taken from the pool on first use: on the open button while the keys
  // suffice, on the free button while the box is off cooldown and a video is ready.
  engine::Ref<engine::GameObject> focusOpen, focusVideo;

  // ---- state ----
  bool isOpening = false;
  bool isVideoReady = false;
  bool isTimeOk = false;
  double totalSecs = 0;
  int used = 0;          // cells of the last opening
  bool isBonus = false;  // a bonus video was watched for the shown opening
  engine::Random random;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }  // the buy-keys notice is the shared notice
  void OnEnable() override;

  void OnPressedButtonOpenNow();
  void OnPressedButtonOpenFree();
  void OnPressedButtonExitRewardCover();
  void OnPressedButtonBack();
  void OnPressedButtonBonusWatchAds();

  void OpenBoxNow();
  void ResfreshRewards();
  void SetButtonStates();
  void UpdateStateButton();
  bool IsTimeAdsReady();
  // Buys the missing keys of the shown box for gems; false (and the not-enough-gems notice)
  // when the gems fall short.
  bool BuyKeys(int missing, int price);
  // Draws, grants and fills the cells of one opening of the shown box; the cells used.
  int DrawAndGrant();

 private:
  RewardGrant& Grant();
  // The marker on open button `button`, taken from the pool the first time.
  engine::GameObject* Marker(engine::Ref<engine::GameObject>& marker, int button);
  engine::Routine OpenBox();
  engine::Routine AdsTimer();
  std::optional<RewardGrant> grant_;
  engine::RoutineHandle opening_;
};
