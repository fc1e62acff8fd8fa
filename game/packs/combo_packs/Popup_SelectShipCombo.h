#pragma once
// The fighter buffet's ship choice: the offered ships in cells, each in the frame of the rank
// the pack grants it, and a preview (model, name, description, rank badge) of the ship picked.
// Confirm hands back the ship picked (-1 when none), Cancel -1.
#include <functional>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/records/ships/Data_Players.h"
#include "game/ui/boards/Popup.h"

class Box_Rewards;

class Popup_SelectShipCombo : public Popup {
 public:
  static constexpr int kFirstBadgeRank = 3;

  // ---- scene data ----
  std::vector<engine::Ref<Box_Rewards>> parentCells;  // the ship cells
  engine::Ref<engine::GameObject> selectObject;
  engine::Ref<Box_Rewards> slotRend;  // the preview's frame and icon
  engine::Ref<engine::Transform> parentShip;
  engine::Ref<engine::GameObject> blackShip;
  engine::Ref<engine::TextLabel> textName, textInfo, textRank;
  std::vector<engine::Ref<engine::GameObject>> parentRanks;  // badge i for rank i + 3

  std::vector<Player_Info> allShipPacks;
  int level = 0;
  int shipIndex = -1;
  std::function<void(int)> changeShipCallback;

  void SetPopupShips(const std::vector<Player_Info>& ships, int lvl, std::function<void(int)> callback);
  void OnPressedButtonCell(int cell);
  void OnPressedButtonConfirm();
  void OnPressedButtonCancel();

 private:
  void Close(int shipId);
};
