#pragma once
// The gift-code popup (the settings board's redeem entry). The player types a code; the popup
// reads it, refuses it when this device redeemed it already or its maximum is reached, reads
// its action whole (a malformed one is an error and marks nothing), marks this device, then
// grants the action (a player who never signed in is signed in anonymously first: the server
// takes marks only from signed-in players): cards, devices, unlocks and premium days at once, the bundle through the
// reward grant, each shown on a reward cell of the cover (copies added when the cells run
// out). Closing the cover reloads the scene when a ship or drone was unlocked. Presses are
// ignored while a redemption runs.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/giftcode/GiftCode.h"
#include "game/online/giftcode/GiftCodeAction.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/Popup.h"

class Box_Rewards;

class BoardGiftCode : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/BoardGiftCode";

  // ---- scene data ----
  engine::Ref<engine::TextLabel> giftCodeInput;  // shows the code as typed
  engine::Ref<engine::TextLabel> textNotice;
  engine::Ref<engine::GameObject> loadingObj, parentRewards, coverRewards;
  engine::Ref<Popup_Notices> popupFailed;
  int cellsInFront = 0;  // raises a reward cell's drawing over the cover

  // Draws a cell of the cover in front of it.
  void RaiseCell(engine::GameObject& cell) const;

  std::string codeId;
  int countBox = 0;
  bool reloadScene = false;

  void OnEnable() override;
  void OnChangeText(const std::string& text);
  void GetGiftCode();
  void HandleAction(const GiftCodeGrant& grant);
  void OnPressedButtonExitRewardCover();
  // The game's page and group on the social network.
  void OnPressedButtonFanpage();
  void OnPressedButtonFBGroup();
  bool loading() const;
  // The signed-in account, which a redemption marks (empty before any sign-in: redeeming signs
  // in anonymously first).
  static std::string id();

 private:
  void SetLoading(bool shown);
  void Message(const char* key);
  void Redeem(const GiftCodeStruct& record);
  void Carry(const GiftStep& step, RewardGrant& grant);
  void SetPremium(int days);
  // The next reward cell, added from the cell template when the prepared ones run out.
  void ShowCell(const engine::Sprite& box, const engine::Sprite& icon, int count, bool cards, float scale = 1);
  // A granted reward's cell: the very device, ship or drone granted is its picture.
  void ShowGranted(const GrantedCell& cell);

  std::optional<RewardGrant> grant_;
};
