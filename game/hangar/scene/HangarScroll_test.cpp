/*
 * Checks the scrolling of the hangar's lists: the device grid, the ship grid and the rows of the
 * device summary. The tests compare the view port's local y with the limits the scroll view
 * reports, so they do not depend on exact cell sizes. Some results appear during opening, while
 * others need frames to run first, such as the touch state of cells and the glide back to the top.
 * The last test checks that scrolling is locked while a notice is open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/Board_DevicesView.h"
#include "game/hangar/device_boards/Popup_InfoDevices.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/scene/HangarBoardTesting_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

using S = Player_Saved_Datas;

// `count` unworn devices of rank C, types in turn.
std::string Inventory(int count) {
  // Types go round 1011, 2011, 3011, 4011 and 5011, so entry 5 is 1011 again. The loop index
  // doubles as the last field, which keeps it unique.
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string((i % 5 + 1) * 1000 + 11) + ":0:0:" + std::to_string(i) + "#";
  return text;
}

float PortY(const GridScroll& scroll) { return scroll.scrollView->viewPort->transform().localPosition().y; }
engine::Transform& Child(engine::Transform& grid, int i) { return *grid.GetChild(i); }

class HangarScrollTest : public HangarBoardTest {};

// A cell takes taps only while its collider is enabled, so this reads the collider and not the
// visibility.
bool Touchable(engine::Transform& cell) { return cell.gameObject().GetComponent<engine::BoxCollider2D>()->enabled(); }

// The mask hides cells outside the list but does not stop their colliders, so the grid has to
// switch those off itself.
TEST_F(HangarScrollTest, ALargeInventoryScrollsAndOnlyTheCellsInSightTakeTaps) {
  SetInventory(Inventory(40));
  Board_DevicesView& board = Open<Board_DevicesView>("Boards/Board_Devices");
  const GridScroll& scroll = board.scroll;
  const Quorlan::ScrollView& view = *scroll.scrollView;
  // 40 devices and the add cell make 41 cells; seven rows means six to a row, the last one holding
  // five.
  ASSERT_EQ(board.gridScript->rowCount, 7) << "40 devices and the add cell";
  EXPECT_GT(view.GetBottom(), view.GetTop() + 4) << "the rows reach far past the visible area";
  EXPECT_FLOAT_EQ(PortY(scroll), 0);

  engine::Transform& first = Child(*board.parentCells, 0);
  engine::Transform& addCell = Child(*board.parentCells, 40);
  // The colliders are brought up to date while frames run, so one frame must pass before they are
  // checked.
  run.Frames(1);
  EXPECT_TRUE(GridScroll::InView(first));
  EXPECT_TRUE(Touchable(first));
  EXPECT_FALSE(GridScroll::InView(addCell)) << "below the visible area";
  EXPECT_FALSE(Touchable(addCell)) << "hidden by the mask, it must not take the taps of the buttons there";

  // 100 lies far beyond the list, so this also proves that the position is clamped to the bottom
  // limit.
  scroll.scrollView->SetPosition({0, 100, 0});
  run.Frames(1);
  EXPECT_FLOAT_EQ(PortY(scroll), view.GetBottom()) << "held at the end of the list";
  EXPECT_TRUE(Touchable(addCell)) << "the last row is reachable";
  EXPECT_FALSE(Touchable(first));

  board.OnPressedButtonFilter(0);
  // The return is animated, hence the 60 frames and the tolerance instead of an exact zero.
  run.Frames(60);
  EXPECT_NEAR(PortY(scroll), 0, 0.01f) << "a refresh glides back to the top";
}

TEST_F(HangarScrollTest, TheHangarOpensScrolledToTheRowOfItsEntryShip) {
  // Measured on a board made once: the grid order and the scroll limit.
  Board_PlayersView& probe = Open<Board_PlayersView>("Boards/Board_Players");
  const float limit = probe.scroll.scrollView->GetBottom();
  int firstRow = 0, lastRow = 0;
  // The ships' places in the grid are looked up rather than assumed, so the test still holds if
  // the sort order changes.
  for (int id = S::kFirstShip; id < S::kFirstShip + S::kShips; ++id) {
    if (probe.GetIndexCell(id) == 0) firstRow = id;
    if (probe.GetIndexCell(id) == S::kShips - 1) lastRow = id;
  }
  ASSERT_GT(limit, 0) << "the grid is taller than its visible area";
  // Removed so that its grid and state cannot mix with the boards opened below.
  engine::World::Current().DestroyImmediate(&probe.gameObject());

  for (const auto& [id, y] : {std::pair{firstRow, 0.f}, std::pair{lastRow, limit}}) {
    S::SetPlayerUsed(0, id);
    // Set on each pass, because an opening board consumes the value. No frame runs before the
    // checks, so the scroll position has to be right as soon as OpenBoard returns.
    Board_Players::slotDefault() = 0;
    engine::GameObject& root = *engine::Instantiate(*engine::Resources::Load("Boards/Board_Players"));
    Board_PlayersView& board = *root.GetComponent<Board_PlayersView>();
    board.OpenBoard();
    EXPECT_FLOAT_EQ(PortY(board.scroll), y) << id;
    EXPECT_TRUE(GridScroll::InView(Child(*board.parentCells, board.GetIndexCell(id)))) << id;
    EXPECT_TRUE(board.scroll.scrollView->EnableScrollView());
    engine::World::Current().DestroyImmediate(&root);
  }
}

TEST_F(HangarScrollTest, TheDeviceSummaryScrollsOnlyWhenItsRowsOutgrowTheVisibleArea) {
  SetInventory("1013:0:2:0#2013:0:2:1#3013:0:2:2#4013:0:2:3#5011:0:0:4#");
  Board_PlayersView& board = Open<Board_PlayersView>("Boards/Board_Players");
  Popup_InfoDevices& popup = *board.popupInfoDevices;
  const float visible = popup.boxBound->size().y;
  // The rank-C device has one stat and so fills one row; the four devices of higher rank have two
  // each, 4 * 2 = 8 rows.
  const struct {
    Player_Device_Saved_Datas::Slots slots;
    int rows;
  } cases[] = {{{4, -1, -1, -1}, 1}, {{0, 1, 2, 3}, 8}};
  for (const auto& c : cases) {
    Player_Device_Saved_Datas::SetPlayerDevices(10001, c.slots);
    // Scrolls away first, so that the check for the start position proves that SetInfoDevices
    // resets it.
    popup.scrollView->SetPosition({0, 100, 0});
    popup.SetInfoDevices(10001);
    const float rowsHeight = Popup_InfoDevices::kRowSpacing * static_cast<float>(c.rows);
    // The content box is never smaller than the visible area, otherwise a single row would leave a
    // box that does not fill it.
    EXPECT_FLOAT_EQ(popup.boxContent->size().y, std::max(visible, rowsHeight)) << c.rows << " rows";
    EXPECT_NEAR(popup.scrollView->viewPort->transform().localPosition().y, 0, 1e-4f) << "back at the start";
    // The box is positioned by its centre, so centre plus half its height must meet the upper edge
    // of the visible area, whatever the row count.
    const float top = popup.boxBound->offset().y + visible / 2;
    EXPECT_FLOAT_EQ(popup.boxContent->transform().localPosition().y + popup.boxContent->size().y / 2, top)
        << "content from the top";
  }
  EXPECT_GT(popup.scrollView->GetBottom(), popup.scrollView->GetTop()) << "eight rows scroll";
}

TEST_F(HangarScrollTest, AnOfferThatRaisesTheVipLevelTellsSoWhileTheGridHoldsStill) {
  engine::Resources::RegisterTemplate(Popup_Notices::kTemplate, [](engine::GameObject& root) {
    auto& notice = root.AddComponent<Popup_Notices>();
    notice.textInfo = root.AddComponent<engine::TextLabel>();
  });
  Board_PlayersView& board = Open<Board_PlayersView>("Boards/Board_Players");
  // Searches the world at each call, since the notice does not exist until an offer raises the
  // level.
  const auto shown = [] { return engine::World::Current().FindObjectOfType<Popup_Notices>(); };
  // The last argument decides the outcome: 1 leaves the VIP level as it is, and 100000 raises it.
  board.UnlockByOffer(10004, 0, 1);
  EXPECT_EQ(shown(), nullptr) << "no new level, no notice";

  board.UnlockByOffer(10005, 0, 100000);
  ASSERT_NE(shown(), nullptr);
  Popup_Notices& notice = *shown();
  EXPECT_EQ(notice.textInfo->text(),
            Text("txt_congratulationreachvip") + " VIP" + std::to_string(GameDatas::PlayerVipLevel()));
  EXPECT_FALSE(board.scroll.scrollView->EnableScrollView());
  notice.OnPressedButtonExit();
  // The scroll lock is released over the following frames, not checked within the exit call
  // itself.
  run.Frames(2);
  EXPECT_TRUE(board.scroll.scrollView->EnableScrollView());
}

}  // namespace
