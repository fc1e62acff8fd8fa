#pragma once
// The supply buffet of the combo board: four item slots the buyer fills in the item choice
// popup (a reward kind of the bundle, a device of rank `rankDevice` or an offered drone), each
// choice stored at once. Bought through the store, it grants the devices, unlocks the drones at
// rank `rankDrone` and adds the bundle amounts, shows them on a cover, announces the drones
// from the last slot to the first 0.2 s apart, empties its slots and calls `onBuy`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/hangar/ships/Data_Players.h"

class Box_Rewards;
class RewardGrant;
class Popup_NewPlayer;
class Popup_SelectItemCombo;
namespace Quorlan {
class ScrollView;
}

class ItemBuffetPack : public engine::Component {
 public:
  static constexpr int kSlots = 4;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textSale;
  engine::Ref<engine::SpriteRenderer> btnRend;
  engine::Ref<Popup_SelectItemCombo> popupItemSelect;
  std::vector<engine::Ref<Box_Rewards>> allBoxRewards;  // the slot cells
  std::vector<engine::Ref<engine::GameObject>> allDotObjects, allChangeObjects;  // per slot: empty mark, change button
  int rankDevice = 4, rankDrone = 4;
  engine::Ref<engine::Transform> listRewards;
  engine::Ref<engine::GameObject> coverRewards;

  // ---- set by the host ----
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<Popup_NewPlayer> popup_NewDrone;
  std::function<void()> onBuy;
  int idProduct = -1;

  std::vector<Player_Info> allDronePacks;
  std::vector<int> listDroneUnlocked;  // drones still to announce
  engine::Random random;

  // Empties the four slots of the current level.
  static void ResetPacks();
  void SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& dronePacks);
  void OnClickChangeItems(int slotIndex);
  // The item popup's answer; none: cancelled.
  void RefreshSlots(const std::vector<int>* listIndexs);
  // The buy button: buys the product once every slot is filled.
  void OnPressedButtonBuy();
  void OnPurchased(int product, bool success);
  void OnPressedButtonExitRewardCover();
  void OnEnable() override;

 private:
  std::vector<int> ReadSlots() const;
  void SetButtonStatus();
  void GetRewards(RewardGrant& grant);
  void UnlockDrone();
  engine::Routine AnnounceAfter(float seconds);
  void Finish();
  void Drag(bool on);
};
