#pragma once
// The buffets' item choice: a row of slots and three lists (the bundle's reward kinds, five
// devices of the device rank, the offered drones). The buyer picks a slot, then a cell; Next
// moves to the next empty slot, Confirm (once every slot is filled) hands the edited slots
// back, Cancel hands back nothing. A drone fills one slot at most.
//
//   popup.SetPopupItems(slots, 2, 0, 4, 4, BuffetBundles::Supply(0), drones, [](const std::vector<int>* chosen) { ...
//   }); popup.gameObject().SetActive(true);
#include <functional>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Data_Players.h"
#include "game/ui/boards/Popup.h"

class Box_Rewards;

// A list cell: the slot value it stands for.
class BuffetItem : public engine::Component {
 public:
  int index = -1;
};

class Popup_SelectItemCombo : public Popup {
 public:
  using Callback = std::function<void(const std::vector<int>* slots)>;  // none: cancelled

  // ---- scene data ----
  std::vector<engine::Ref<Box_Rewards>> allSlots;  // one per slot position, each with a "Change" trigger
  engine::Ref<engine::GameObject> slotSelected, selectObject;
  // The three lists' cells, each a Box_Rewards with a BuffetItem.
  std::vector<engine::Ref<BuffetItem>> itemCells, deviceCells, droneCells;
  engine::Ref<engine::GameObject> btnConfirm, btnNext;
  engine::Ref<engine::TextLabel> textName, textInfo;
  engine::Ref<engine::GameObject> parentStats;
  engine::Ref<engine::TextLabel> textStatHeader1, textStatDetail1, textStatHeader2, textStatDetail2;

  // ---- set by SetPopupItems ----
  std::vector<int> allSlotIndexs;
  int currentSlot = 0, level = 0, rankDevice = 3, rankDrone = 4;
  Shop_Pack packRewards;
  std::vector<Player_Info> allOriginDronePacks, allDronePacks;
  Callback changeShipCallback;

  void SetPopupItems(std::vector<int> oldSlotIndexs, int slot, int level, int rankDevice, int rankDrone,
                     const Shop_Pack& pack, const std::vector<Player_Info>& dronePacks, Callback callback);
  void OnEnable() override;

  void OnClickSlot(int slot);
  void OnPressedButtonCell(BuffetItem& item);
  void OnPressedButtonNext();
  void OnPressedButtonConfirm();
  void OnPressedButtonCancel();

 private:
  // The template's cell of a slot; none where it has fewer cells.
  Box_Rewards* SlotCell(int slot) const;
  void Refresh();
  void UpdateSlots();
  void FillList(std::vector<engine::Ref<BuffetItem>>& cells, const std::vector<int>& values);
  void MarkChosen(engine::Transform* cell);
  void DescribeCurrent(int value);
  void Close(const std::vector<int>* chosen);
};
