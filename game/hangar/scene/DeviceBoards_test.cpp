/*
 * Drives the device, fusion and trade boards, made from their registered templates, and checks the
 * saved records along with what the boards show. A test first writes an inventory and the slots
 * ships wear, then opens a board and calls the methods that its buttons call. The records are
 * global, so they have to be set before the board opens, or the board opened again after a change.
 * Cells are found by their place in the grid, which follows the order of the device list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/device_boards/Board_BlackBox.h"
#include "game/hangar/device_boards/Board_DevicesView.h"
#include "game/hangar/device_boards/Board_SellDevices.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/hangar/device_boards/Device_Popup_Attention.h"
#include "game/hangar/device_boards/Device_Popup_Equip.h"
#include "game/hangar/scene/HangarBoardTesting_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

using Slots = Player_Device_Saved_Datas::Slots;
// Reads the record anew at each call, so a check sees what was saved and not what a board still
// holds.
Slots Of(int ship) { return Player_Device_Saved_Datas::GetPlayerDevices(ship); }

// The grid cell showing the device with `instanceId` (devices list in display order).
template <typename B>
Device_Cell& CellFor(B& board, const std::vector<DevicePtr>& list, int instanceId) {
  // Child i of the grid shows list[i], so the list must have the filter and order that the board
  // shows at that moment; with an older list the wrong cell comes back.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->instanceId == instanceId)
      return *board.parentCells->GetChild(static_cast<int>(i))->gameObject().template GetComponent<Device_Cell>();
  // ADD_FAILURE records the failure but does not leave the function, and a reference has to be
  // returned, so the first cell stands in.
  ADD_FAILURE() << "no cell for instance " << instanceId;
  return *board.parentCells->GetChild(0)->gameObject().template GetComponent<Device_Cell>();
}

class DeviceBoardTest : public HangarBoardTest {
 protected:
  // The last field of an entry is the instance id. The ids 0, 1, 2, 7, 11 and 9 have gaps, so a
  // test that confused an id with a list position would fail.
  DeviceBoardTest() {
    SetInventory("1011:0:0:0#2011:0:0:1#3011:0:0:2#4012:2:1:7#5011:0:0:9#1013:4:2:11#");
    Player_Saved_Datas::SetPlayerUnlocked(10003, 0);
  }
  static std::vector<DevicePtr> All() { return Device_Saved_Data::GetListDevices(FilterType::All, -1, false); }
  // The ship and slot are handed over through two static values that the board reads while
  // opening, so both must be set before Open.
  Board_DevicesView& OpenOn(int ship, int slot) {
    Board_Devices::idPlayer() = ship;
    Board_Devices::indexDeviceUse() = slot;
    return Open<Board_DevicesView>("Boards/Board_Devices");
  }
};

// Also checks that the request is used up: idPlayer is back at 0 afterwards, so a later opening
// does not inherit the ship.
TEST_F(DeviceBoardTest, OpensOnTheAskedShipWithTheDeviceOfTheAskedSlotSelected) {
  Player_Device_Saved_Datas::SetPlayerDevices(10003, {-1, -1, 7, -1});
  Board_DevicesView& board = OpenOn(10003, 2);
  EXPECT_EQ(board.shownShip(), 10003);
  ASSERT_NE(board.selectedDevice(), nullptr);
  EXPECT_EQ(board.selectedDevice()->instanceId, 7);
  EXPECT_EQ(Board_Devices::idPlayer(), 0);
  const std::vector<DevicePtr> list = All();
  // Children 0 to 5 show the six devices, so the index equal to the list's size, 6, is the cell
  // after the last of them.
  Device_Cell& last =
      *board.parentCells->GetChild(static_cast<int>(list.size()))->gameObject().GetComponent<Device_Cell>();
  EXPECT_EQ(last.cellRenderer->sprite(), board.addDeviceSprite) << "the add cell comes last";
}

// Past 494 devices the board warns when it opens, five times in the installation's life.
TEST_F(DeviceBoardTest, AnAlmostFullInventoryWarnsAtMostFiveTimes) {
  // The two sides of the limit. The silent case comes first, so the saved count is still 0 when
  // 495 devices start to warn.
  for (const int devices : {494, 495}) {
    std::string text;
    for (int i = 0; i < devices; ++i) text += "1011:0:0:" + std::to_string(i) + "#";
    SetInventory(text);
    // Made by hand and not through Open, because the warning popup must be attached before the
    // board opens for the first time.
    engine::GameObject* root = engine::Instantiate(*engine::Resources::Load("Boards/Board_Devices"));
    Board_DevicesView& board = *root->GetComponent<Board_DevicesView>();
    Popup_Notices& warning = engine::GameObject::Create("Warning").AddComponent<Popup_Notices>();
    board.popupWarning = warning;
    for (int opening = 1; opening <= 6; ++opening) {
      // Hidden before each opening, so a warning left from the one before cannot pass for a new
      // one.
      warning.gameObject().SetActive(false);
      board.OpenBoard();
      EXPECT_EQ(warning.gameObject().activeSelf(), devices > 494 && opening <= 5)
          << devices << " devices, opening " << opening;
      board.CloseBoard();
    }
    EXPECT_EQ(PlayerPreferences::GetInt("COUNT_SHOW_WARNING_DEVICES", 0), devices > 494 ? 5 : 0);
  }
}

// The ship wears 7 and 9 in its outer slots. The first tap selects instance 11 and the second puts
// it in slot 1, the first empty one, although the board was opened on slot 0.
TEST_F(DeviceBoardTest, ASecondTapFitsTheFirstEmptySlotOrAsksForASlotWhenAllAreFull) {
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {7, -1, -1, 9});
  Board_DevicesView& board = OpenOn(10001, 0);
  Device_Cell& cell = CellFor(board, All(), 11);
  board.OnPressedButtonCell(cell);
  // The second tap looks the cell up again by its place, so it reaches whatever cell stands there
  // after the first tap.
  board.OnPressedButtonCell(
      *board.parentCells->GetChild(cell.transform().GetSiblingIndex())->gameObject().GetComponent<Device_Cell>());
  EXPECT_EQ(Of(10001), (Slots{7, 11, -1, 9}));

  // The record changes behind the open board, so the board is opened again to read the four full
  // slots.
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {7, 0, 1, 9});
  board.OpenBoard();
  Device_Cell& free = CellFor(board, All(), 11);
  board.OnPressedButtonCell(free);
  board.OnPressedButtonCell(free);
  EXPECT_TRUE(board.popupEquipScript->gameObject().activeSelf()) << "no empty slot: the slot popup";
  board.popupEquipScript->OnPressedButtonSlot(2);
  EXPECT_EQ(Of(10001), (Slots{7, 0, 11, 9})) << "the chosen slot's device is replaced";
  EXPECT_EQ(PlayerPreferences::GetInt(Device_Popup_Equip::kFirstInstallKey, 0), 1);
}

// Instance 7 is worn by 10001 and wanted for 10002. Equip brings the question, confirming it
// brings the slot popup, and the slot chosen there does the move. The steps run twice, first
// abandoned at the last one and then finished.
TEST_F(DeviceBoardTest, MovingAWornDeviceRunsOnlyWhenASlotIsChosen) {
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {-1, 7, -1, -1});
  Board_DevicesView& board = OpenOn(10002, 0);
  Device_Cell& cell = CellFor(board, All(), 7);
  board.OnPressedButtonCell(cell);
  board.OnPressedButtonEquip();
  ASSERT_TRUE(board.popupAttentionScript->gameObject().activeSelf());
  const std::string question = board.popupAttentionScript->textInfo->text();
  // Compares positions in the text: the ship that wears the device must be named before the one
  // that is to get it.
  EXPECT_LT(question.find(DeviceNames::Marked(10001)), question.find(DeviceNames::Marked(10002))) << question;
  board.popupAttentionScript->OnPressedButtonConfirm();
  board.popupEquipScript->OnPressedButtonExit();
  EXPECT_EQ(Of(10001), (Slots{-1, 7, -1, -1})) << "closing the slot popup moves nothing";
  EXPECT_EQ(Of(10002), (Slots{-1, -1, -1, -1}));

  // The device is still selected after the abandoned try, so the second one starts at Equip
  // without another tap on the cell.
  board.OnPressedButtonEquip();
  board.popupAttentionScript->OnPressedButtonConfirm();
  board.popupEquipScript->OnPressedButtonSlot(3);
  EXPECT_EQ(Of(10001), (Slots{-1, -1, -1, -1}));
  EXPECT_EQ(Of(10002), (Slots{-1, -1, -1, 7}));
}

// Filter 5 leaves one of the six devices, so child 0 shows it and child 1 is the add cell. Child 2
// is left from the longer list and must be hidden, or it would still show a device that was
// filtered out.
TEST_F(DeviceBoardTest, AFilterListsItsDevicesWithTheAddCellStillLast) {
  Board_DevicesView& board = OpenOn(10001, 0);
  board.OnPressedButtonFilter(5);
  EXPECT_EQ(board.textFilter->text(), Text("txt_filter_5"));
  ASSERT_NE(board.selectedDevice(), nullptr);
  EXPECT_EQ(board.selectedDevice()->type(), 3);
  EXPECT_TRUE(board.parentCells->GetChild(1)->gameObject().activeSelf()) << "the add cell";
  EXPECT_FALSE(board.parentCells->GetChild(2)->gameObject().activeSelf());
}

TEST_F(HangarBoardTest, AFusionTakesOnlyFourDevicesStillOwnedAndAWornOneAfterItsQuestion) {
  SetInventory("1011:0:0:0#1011:0:0:1#2011:0:0:2#2012:0:1:3#3012:0:1:4#");
  Player_Device_Saved_Datas::SetPlayerDevices(10001, {3, -1, -1, -1});
  Board_BlackBox& board = Open<Board_BlackBox>("Boards/Board_BlackBox");
  const std::vector<DevicePtr> list = Device_Saved_Data::GetListDevices(FilterType::All, -1, false);
  Device_Cell& worn = CellFor(board, list, 3);
  board.OnPressedButtonCell(worn);
  ASSERT_TRUE(board.popupAttentionScript->gameObject().activeSelf()) << "a worn device asks first";
  board.popupAttentionScript->OnPressedButtonExit();
  EXPECT_EQ(board.countFusion, 0);
  EXPECT_EQ(Of(10001)[0], 3) << "cancelling changes nothing";
  board.OnPressedButtonCell(worn);
  board.popupAttentionScript->OnPressedButtonConfirm();
  EXPECT_EQ(Of(10001)[0], -1);
  // Instance 3 is already in, so 0, 1 and 2 fill the four places and 4 becomes the fifth pick.
  // Picking does not reorder the grid, so the list read at the start still fits.
  for (int instance : {0, 1, 2}) board.OnPressedButtonCell(CellFor(board, list, instance));
  board.OnPressedButtonCell(CellFor(board, list, 4));
  EXPECT_EQ(board.countFusion, 4) << "a fifth pick does nothing";

  board.OnPressedButtonFusion();
  // Four of the five devices are used up and one is gained: 5 - 4 + 1 = 2.
  ASSERT_EQ(Device_Saved_Data::GetAllDevices().size(), 2u);
  EXPECT_EQ(board.countFusion, 0);
  // The fusion changed the inventory, so the list is read again; the earlier one still names the
  // consumed devices.
  const std::vector<DevicePtr> after = Device_Saved_Data::GetListDevices(FilterType::All, -1, false);
  for (std::size_t i = 0; i < after.size(); ++i)
    board.OnPressedButtonCell(
        *board.parentCells->GetChild(static_cast<int>(i))->gameObject().GetComponent<Device_Cell>());
  EXPECT_EQ(board.countFusion, 2) << "the grid lists only what is left, so no consumed device is picked again";
  // Child 2 showed a device before the fusion and must be hidden now that two are left.
  EXPECT_FALSE(board.parentCells->GetChild(2)->gameObject().activeSelf());
}

TEST_F(HangarBoardTest, TheTradeBoardSellsOnlyUnwornDevicesForTheirRankPrices) {
  SetInventory("1011:0:0:0#2012:0:1:1#3015:0:4:2#4011:0:0:3#");
  Player_Device_Saved_Datas::SetPlayerDevices(10002, {3, -1, -1, -1});
  GameDatas::SetCoins(100);
  Board_SellDevices& board = Open<Board_SellDevices>("Boards/Board_SellDevices");
  ASSERT_EQ(board.devices().size(), 3u) << "the worn device is never listed";
  board.OnPressedButtonFilter(2);
  EXPECT_TRUE(board.devices().empty()) << "not even among the worn ones";
  // Back to the filter for all types, so that select-all reaches the three unworn devices again.
  board.OnPressedButtonFilter(0);

  board.OnPressedButtonSelectAll();
  // The price grows fourfold with each rank: 1000 at rank 0, 4000 at rank 1 and 1000 x 256 =
  // 256000 at rank 4, together 261000.
  EXPECT_EQ(board.coinTradeOff, 1000 + 4000 + 256000);
  EXPECT_EQ(board.textTradeOff->text(), "261,000 <sprite=0>");
  // With everything marked, the same button clears the marks, and the sum has to fall back to 0.
  board.OnPressedButtonSelectAll();
  EXPECT_EQ(board.coinTradeOff, 0);
  // Both the button and the sale itself are called with nothing marked, and neither may change the
  // coins.
  board.OnPressedButtonTradeOff();
  board.TradeNow();
  EXPECT_EQ(GameDatas::Coins(), 100) << "nothing marked, nothing sold";

  // Rank 4 leaves just the 256000 device. Its sale brings the coins from 100 to 256100 and leaves
  // three of the four records, the worn one among them.
  board.OnPressedButtonFilterRanks(4);
  EXPECT_EQ(board.textFilterRanks->text(), Text("txt_rank_ship") + " SS");
  ASSERT_EQ(board.devices().size(), 1u);
  board.OnPressedButtonCell(*board.parentCells->GetChild(0)->gameObject().GetComponent<Device_Cell>());
  board.TradeNow();
  EXPECT_EQ(GameDatas::Coins(), 100 + 256000);
  EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), 3u);
  EXPECT_TRUE(board.devices().empty());
}

// Every filter button of the three device boards (the trade board's rank filters too) holds its
// whole caption, stays clear of the others and inside the board's panel.
TEST_F(HangarBoardTest, TheFilterCaptionsReadWholeInsideTheirButtons) {
  // Half the panel width that the boards' templates use; it has to follow them if the panel
  // changes.
  constexpr float kPanelHalfWidth = 10.4f / 2;
  const struct {
    const char* board;
    std::vector<const char*> rows;
  } boards[] = {{"Boards/Board_Devices", {"Filters"}},
                {"Boards/Board_BlackBox", {"Filters"}},
                {"Boards/Board_SellDevices", {"Filters", "RankFilters"}}};
  for (const auto& b : boards) {
    engine::GameObject& root = *engine::Instantiate(*engine::Resources::Load(b.board));
    // The templates leave their root inactive, so it is switched on before the captions are
    // measured.
    root.SetActive(true);
    // Kept across the rows of one board, so the trade board's rank filters are compared with its
    // type filters as well.
    std::vector<engine::Rect> taken;
    for (const char* row : b.rows) {
      engine::Transform& buttons = *root.transform().Find(row);
      for (int i = 0; i < buttons.childCount(); ++i) {
        engine::GameObject& button = buttons.GetChild(i)->gameObject();
        const auto& face = *button.GetComponent<engine::SpriteRenderer>();
        auto& caption = *button.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
        if (caption.text().empty()) caption.SetText("Rank SS");  // the trade board writes its rank captions
        const std::string where = std::string(b.board) + " " + button.name() + " \"" + caption.text() + "\"";
        EXPECT_LE(caption.layout().width, face.size().x) << where;
        EXPECT_LE(caption.layout().height, face.size().y) << where;
        const engine::Vector3 at = button.transform().position();
        const engine::Rect box{at.x - face.size().x / 2, at.y - face.size().y / 2, face.size().x, face.size().y};
        EXPECT_LE(std::abs(at.x) + face.size().x / 2, kPanelHalfWidth) << where;
        // Two boxes are apart when one ends before the other begins, either across or up and down.
        // Edges that just touch pass.
        for (const engine::Rect& other : taken)
          EXPECT_TRUE(other.xMax() <= box.xMin() || box.xMax() <= other.xMin() || other.yMax() <= box.yMin() ||
                      box.yMax() <= other.yMin())
              << where << " runs into the button beside it";
        taken.push_back(box);
      }
    }
    // Removed at once, so that the next board is not built into a world that still holds this one.
    engine::World::Current().DestroyImmediate(&root);
  }
}

}  // namespace
