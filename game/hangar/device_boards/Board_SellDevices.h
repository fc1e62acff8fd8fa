#pragma once
// The trade board: the devices no ship wears, filtered by type and rank; the player marks any
// of them, sees the total and, after confirming, is paid while they leave the inventory. Any
// refresh unmarks everything; the rank filter is kept between openings.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/DeviceArt.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/ui/boards/Board.h"

class Device_Cell;
class GridLayoutManager;
class Popup_Notices;

namespace engine {
class TextLabel;
}

class Board_SellDevices : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::Transform> parentCells;
  std::string cellTemplate;
  engine::Ref<GridLayoutManager> gridScript;
  GridScroll scroll;  // the grid's scroll view, its anchored points, bound box and mask
  engine::Ref<engine::TextLabel> textFilter, textFilterRanks, textTradeOff, textPopupTradeOff, textLabelSelectAll;
  std::vector<engine::Ref<engine::TextLabel>> allLabelRankFilters;  // label 0: all ranks, i: rank i - 1
  engine::Ref<Popup_Notices> popupConfirmTradeOff;                  // the scene's shared notice when none
  DeviceArt art;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonBack();
  void OnPressedButtonFilter(int index);
  void OnPressedButtonFilterRanks(int index);
  void OnPressedButtonCell(Device_Cell& cell);
  void OnPressedButtonSelectAll();
  void OnPressedButtonTradeOff();
  void TradeNow();

  // The label of a rank filter value: every rank (-1) or "Rank S".
  static std::string RankLabel(int rankFilter);

  long long coinTradeOff = 0;
  const std::vector<DevicePtr>& devices() const { return listDevices; }

 private:
  void RefreshListDevices();
  void UpdateCoinTradeOff();

  std::vector<DevicePtr> listDevices;
  std::vector<bool> listSelected;
  bool selectAll = false;
  std::string popupText;  // the confirmation's text
  DeviceFilter filter;
  int rankFilter = -1;
};
