#pragma once
// The supply-gift spinner over the state of Popup_WatchVideos: a spin, paid by a rewarded
// video (a premium member spins without one) or 5000 coins, hops over the slots still free
// today and lands on one, whose reward then runs for 900 s. The two trial slots are unlocked
// with gems. No board of the game opens it yet (the gift shop's switch answers false); a scene
// control shows it by activating its object.
//
// One status routine runs while the popup is up (a refresh does not start another); a failed
// or abandoned video leaves the spin buttons free again.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/reward_box/SupplyGiftRewardBox.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/ui/boards/Popup.h"

class Popup_WatchVideosView : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_SupplyGiftSpinner";
  static constexpr int kHops = 8;

  int priceCoins = 5000;
  int costSlot0 = 100;
  int costSlot1 = 150;
  int currentSlot = -1;
  int currentIndexSelect = 0;
  bool isSpinning = false;
  bool isQuiting = false;
  bool isAuto = false;
  bool isVideoReady = false;

  // ---- scene data, per slot ----
  std::array<engine::Ref<engine::GameObject>, Popup_WatchVideos::NumberSlots> allCheckObjects;
  std::array<engine::Ref<engine::GameObject>, Popup_WatchVideos::NumberSlots> allLockObjects;
  std::array<engine::Ref<engine::anim::Animator>, Popup_WatchVideos::NumberSlots> allAnimators;
  std::array<engine::Ref<engine::TextLabel>, Popup_WatchVideos::NumberSlots> allTextUnlock;
  std::array<engine::Sprite, Popup_WatchVideos::NumberSlots> allRewardIconSprites;
  // The trial slots: their label while a trial is offered, their picture (the reward icon, or
  // the card they pay without a trial) and those cards.
  engine::Ref<engine::TextLabel> textShipTrial, textDroneTrial;
  engine::Ref<engine::SpriteRenderer> shipSlot, droneSlot;
  engine::Sprite shipCard, droneCard;
  // ---- the rest ----
  engine::Ref<engine::GameObject> objectSelect;
  engine::Ref<engine::GameObject> parentReward;
  engine::Ref<engine::SpriteRenderer> iconReward;
  engine::Ref<engine::TextLabel> textRewardInfo1;
  engine::Ref<engine::TextLabel> textRewardInfo2;
  engine::Ref<engine::TextLabel> textValue4, textValueReward4;  // the coin bonus card, slot 4
  engine::Ref<engine::TextLabel> textValue5, textValueReward5;  // the gem bonus card, slot 5
  // A card's lucky mark while the day's multiplier is above 1, and the card's frame (rank 4
  // then, else 2); the reward box has its own, and a coin and a gem bonus mark.
  engine::Ref<engine::GameObject> objLucky4, objLucky5, luckyObject, coinBonusObject, gemBonusObject;
  engine::Ref<engine::SpriteRenderer> boxLucky4, boxLucky5, luckyBox;
  engine::Ref<engine::GameObject> btnWatchVideo;
  engine::Ref<engine::SpriteRenderer> btnWatchVideoRenderer;
  engine::Ref<engine::TextLabel> textVideo;
  engine::Ref<engine::GameObject> skipVideo;
  engine::Ref<engine::GameObject> btnSpendCoin;
  engine::Ref<engine::TextLabel> textPriceCoins;
  engine::Ref<engine::TextLabel> textTimeReady;
  engine::Ref<engine::TextLabel> textTipPremium;
  engine::Ref<engine::GameObject> coverButton;

  void OnEnable() override;
  void OnDisable() override { statusRunning_ = false; }  // its routines end with it

  void Refresh();
  void OnPressedButtonSpinWithVideo();
  void OnPressedButtonSpinWithCoins();
  void OnPressedButtonSlot(int slotIndex);
  void OnPressedButtonUnlock();
  void OnPressedButtonGo();
  void OnPressedButtonOpenPremium();
  void OnPressedButtonExit() override;

  // The slots free for a spin, in index order.
  static std::vector<int> FreeSlots();
  int UnlockCost(int slot) const { return slot == 0 ? costSlot0 : costSlot1; }

 private:
  engine::Routine Reload();
  engine::Routine Status();
  engine::Routine IESpin();
  // The clock was set back: the notice, and true.
  bool RefuseOnClockCheat();
  void FillRewardBox(int slot);
  // The reward box's parts and the slot pictures, as the shared filling takes them.
  SupplyGiftRewardBox RewardBox() const;
  // The picture of `slot`: its reward icon, or for a trial slot without a trial its card.
  engine::Sprite SlotPicture(int slot) const;
  void SetSelect(int slot);
  static void ApplyReward(int slot);

  bool statusRunning_ = false;
};
