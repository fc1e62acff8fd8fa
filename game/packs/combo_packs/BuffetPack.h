#pragma once
// What both buffet packs of the combo board share: item slots the buyer fills in the item choice
// popup (a reward kind of the level's bundle, a device of the device rank or an offered drone),
// each choice stored at once; the grant of the chosen devices, drones (at the drone rank) and
// bundle amounts through the shop's reward grant, with the product's VIP points; the cover of
// won cells; and the drones announced from the last slot to the first, 0.2 s apart. The fighter
// buffet adds a ship slot (slot 0), the supply buffet has four item slots.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/packs/combo_tabs/BuffetSlots.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Data_Players.h"
#include "game/shop/grant/GrantMode.h"
#include "game/shop/grant/RewardGrant.h"

class Box_Rewards;
class Popup_NewPlayer;
class Popup_SelectItemCombo;
namespace Quorlan {
class ScrollView;
}

class BuffetPack : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textSale;
  engine::Ref<engine::TextLabel> textPrice;                // the buy button's caption, with the store's price
  engine::Ref<engine::GameObject> objectFillSlots;         // why the buy button is grey: shown while a slot is empty
  engine::Ref<engine::SpriteRenderer> btnRend;
  engine::Ref<Popup_SelectItemCombo> popupItemSelect;
  std::vector<engine::Ref<Box_Rewards>> allBoxRewards;                           // the slot cells, by slot
  std::vector<engine::Ref<engine::GameObject>> allDotObjects, allChangeObjects;  // per slot: empty mark, change button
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

  void OnEnable() override;
  // Opens the item choice for item `slotIndex` (0 = the first item slot).
  void OnClickChangeItems(int slotIndex);
  // The item popup's answer, item slots in order; none: cancelled.
  void RefreshSlots(const std::vector<int>* listIndexs);
  // The buy button: buys the product once every slot is filled.
  void OnPressedButtonBuy();
  void OnPurchased(int product, bool success);
  void OnPressedButtonExitRewardCover();
  // The cover's Collect when the player leaves the board: the drones won are not announced one
  // by one on the hidden board, the sequence ends at once.
  void CollectOnLeaving();

  // What granting the chosen slots gave: the cells to show, the drones unlocked.
  struct Granted {
    std::vector<GrantedCell> cells;
    std::vector<int> drones;
  };
  // Grants the chosen slots: each reward kind once at the bundle's amount, each device at
  // `rankDevice`, each drone unlocked at `rankDrone`.
  static Granted GrantChoices(RewardGrant& grant, const std::vector<int>& items, const Shop_Pack& pack, int rankDevice,
                              int rankDrone);

 protected:
  virtual BuffetSlots::Kind kind() const = 0;
  virtual GrantBoard grantBoard() const = 0;
  virtual int level() const = 0;
  virtual int firstItemSlot() const = 0;
  virtual int slotCount() const = 0;
  virtual int deviceRank() const = 0;
  virtual int droneRank() const = 0;
  virtual Shop_Pack bundle() const = 0;
  // The grant's first step (the fighter buffet's ship).
  virtual void GrantFirst() {}
  // After the won cells (or at once without any): the ship's or the drones' announcements.
  virtual void AfterRewards() = 0;
  // The sequence's end, after the last announcement.
  virtual void EndSequence() = 0;

  // The stored item slots, in order.
  std::vector<int> ReadItems() const;
  // The item slots after dropping each stored drone the host no longer offers (cleared in the store).
  std::vector<int> OfferedItems();
  void SetButtonStatus();
  void UnlockDrone();
  void Drag(bool on);
  // Shows or hides the empty mark and the change button of a slot.
  void MarkSlot(int slot, bool filled);
  void EmptySlots();

 private:
  void GetRewards(RewardGrant& grant);
  engine::Routine AnnounceAfter(float seconds);
};
