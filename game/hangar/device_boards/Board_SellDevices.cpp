/*
 * Lists the devices that no ship wears, lets the player mark them and sells the marked ones.
 * Opening the board and both filters end in RefreshListDevices, which rebuilds listDevices,
 * listSelected and the grid together, so that position i means the same device in each. Taps and
 * select-all change the marks and keep coinTradeOff at the price of what is marked, and
 * UpdateCoinTradeOff rewrites the texts from it. The trade button asks first; TradeNow then sells
 * what is marked at the moment of the confirmation.
 */
#include "game/hangar/device_boards/Board_SellDevices.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/cells/GridCells.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/devices/DeviceTrade.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/layout/GridLayoutManager.h"

using language::LanguageManager;

std::string Board_SellDevices::RankLabel(int rank) {
  // Values outside the price table get the text for all ranks, -1 among them. If the table held
  // five prices, 0 to 4 would be named and 5 would fall back here.
  if (rank < 0 || rank >= static_cast<int>(DeviceTrade::tradeOffPrices.size()))
    return LanguageManager::GetText("txt_filter_0");
  return Morvix::Utility::FormatText("{0} {1}", {LanguageManager::GetText("txt_rank_ship"),
                                                 Player_Get_Datas::listRankStrings[static_cast<std::size_t>(rank)]});
}

void Board_SellDevices::OpenBoard() {
  gameObject().SetActive(true);
  const std::string label = filter.Set(0);
  // The icons have to be in place before the refresh at the end, because the cells look their
  // pictures up in this map.
  art.allDeviceIcons = Board_Devices::LoadDeviceIcons();
  if (textFilter) textFilter->SetText(label);
  if (textFilterRanks) textFilterRanks->SetText(RankLabel(rankFilter));
  for (std::size_t i = 0; i < allLabelRankFilters.size(); ++i) {
    // Label 0 gets rank -1, so label 3 shows rank 2.
    if (allLabelRankFilters[i]) allLabelRankFilters[i]->SetText(RankLabel(static_cast<int>(i) - 1));
  }
  RefreshListDevices();
}

void Board_SellDevices::CloseBoard() { gameObject().SetActive(false); }

void Board_SellDevices::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardDevices, LoadBoardMode::Single));
}

void Board_SellDevices::OnPressedButtonFilter(int index) {
  const std::string label = filter.Set(index);
  if (textFilter) textFilter->SetText(label);
  RefreshListDevices();
}

void Board_SellDevices::OnPressedButtonFilterRanks(int index) {
  // Keeps the filter at -1 or at a valid index of the price table: with five prices, an index of 9
  // becomes 4.
  rankFilter = std::clamp(index, -1, static_cast<int>(DeviceTrade::tradeOffPrices.size()) - 1);
  if (textFilterRanks) textFilterRanks->SetText(RankLabel(rankFilter));
  RefreshListDevices();
}

void Board_SellDevices::RefreshListDevices() {
  listDevices = filter.List(true);
  if (rankFilter >= 0)
    std::erase_if(listDevices, [this](const DevicePtr& device) { return device->rank != rankFilter; });
  // Sized after the rank filter has removed entries, since the marks are read by position in
  // listDevices.
  listSelected.assign(listDevices.size(), false);
  coinTradeOff = 0;
  selectAll = false;
  if (textLabelSelectAll) textLabelSelectAll->SetText(LanguageManager::GetText("txt_checkall"));
  UpdateCoinTradeOff();
  if (parentCells)
    art.FillGrid(
        *parentCells, cellTemplate, listDevices, false, [this](Device_Cell& pressed) { OnPressedButtonCell(pressed); },
        gridScript.get(), scroll);
}

void Board_SellDevices::OnPressedButtonCell(Device_Cell& cell) {
  // The cell's place among its siblings is taken as its index in listDevices, which holds because
  // FillGrid fills the cells in list order from 0.
  const int p = cell.transform().GetSiblingIndex();
  if (p < 0 || p >= static_cast<int>(listDevices.size())) return;
  const auto at = static_cast<std::size_t>(p);
  listSelected[at] = !listSelected[at];
  cell.SetUse(listSelected[at]);
  const long long price = DeviceTrade::Price(*listDevices[at]);
  // Moves the total by one price: from 300, marking a device worth 50 gives 350, and unmarking it
  // gives 300 again.
  coinTradeOff += listSelected[at] ? price : -price;
  UpdateCoinTradeOff();
}

void Board_SellDevices::OnPressedButtonSelectAll() {
  selectAll = !selectAll;
  listSelected.assign(listDevices.size(), selectAll);
  for (int i = 0; i < static_cast<int>(listDevices.size()); ++i) {
    if (Device_Cell* cell = GridCells::CellAt<Device_Cell>(*parentCells, i)) cell->SetUse(selectAll);
  }
  // Sets the total anew and does not add to it, since some devices may already have been marked
  // one by one.
  coinTradeOff = selectAll ? DeviceTrade::Total(listDevices) : 0;
  if (textLabelSelectAll)
    textLabelSelectAll->SetText(LanguageManager::GetText(selectAll ? "txt_uncheckall" : "txt_checkall"));
  UpdateCoinTradeOff();
}

void Board_SellDevices::UpdateCoinTradeOff() {
  const std::string total = NumberText::Grouped(coinTradeOff);
  // Kept in a member because the shared notice needs the same text later, when the trade button is
  // pressed.
  popupText = Morvix::Utility::FormatText("{0}:\n<color=green>{1} <sprite=0>",
                                          {LanguageManager::GetText("txt_confirm_sell_devices"), total});
  if (textPopupTradeOff) textPopupTradeOff->SetText(popupText);
  if (textTradeOff) textTradeOff->SetText(total + " <sprite=0>");
}

void Board_SellDevices::OnPressedButtonTradeOff() {
  if (coinTradeOff <= 0) return;
  if (popupConfirmTradeOff) {
    // This popup gets only the actions, as UpdateCoinTradeOff has already written its text through
    // textPopupTradeOff. The shared notice below has to be given header and text.
    popupConfirmTradeOff->SetPopup([this] { TradeNow(); }, {}, true);
  } else if (Popup_Notices* notice = Popup_Notices::Shared()) {
    notice->SetPopup(
        LanguageManager::GetText("txt_sell_devices"), popupText, [this] { TradeNow(); }, {}, true);
  }
}

void Board_SellDevices::TradeNow() {
  // The confirmation comes later than the button's own test, so the total is tested again. The
  // refresh below sets it to 0, so a second confirmation without new marks stops here.
  if (coinTradeOff <= 0) return;
  std::vector<DevicePtr> marked;
  // The marked devices are gathered before the refresh, which replaces both lists.
  for (std::size_t i = 0; i < listDevices.size(); ++i) {
    if (listSelected[i]) marked.push_back(listDevices[i]);
  }
  DeviceTrade::Sell(marked);
  RefreshListDevices();
}
