/*
 * Checks the grid's column count, cell positions, content box, mask and completion event on a
 * headless engine. The Grid fixture provides a portrait main camera and a list with the component;
 * GridContent adds the scroll box and its frame. Most tests set the public fields, create cells
 * and call UpdateGridLayout themselves, and one steps a frame to let Start do it. Expected values
 * are worked out by hand from cell size, spacing and padding.
 */
#include "game/ui/layout/GridLayoutManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathTesting_test.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Near;

struct Grid : ::testing::Test {
  engine::testing::HeadlessEngine h;
  // Members are built in the order declared, so the engine comes up first, then the camera, then
  // the grid that reads it.
  engine::Camera& camera = PhoneCamera();
  GameObject& list = GameObject::Create("List");
  GridLayoutManager& grid = list.AddComponent<GridLayoutManager>();

  // The main camera at a phone's 9:16, set before the grid wakes.
  static engine::Camera& PhoneCamera() {
    engine::Camera& camera = engine::testing::MakeMainCamera();
    camera.SetAspect(0.5625f);
    return camera;
  }

  std::vector<GameObject*> Cells(int n) {
    std::vector<GameObject*> cells;
    for (int i = 0; i < n; ++i) cells.push_back(&GameObject::Create("Cell", &list.transform()));
    return cells;
  }
  static Vector3 At(const GameObject* cell) { return cell->transform().localPosition(); }
};

TEST_F(Grid, FlexibleColumnsFollowTheScreenWidthAndCentreOnTheParent) {
  struct Case {
    float aspect;
    int columns;
    float firstX;
  };
  // Cells 2 wide with 0.2 gaps and 0.4 of side room: 10.4 / 2.2 = 4.7 on the design screen.
  for (Case c : {Case{0.5625f, 4, -3.3f}, Case{0.75f, 6, -5.5f}, Case{0.4f, 4, -3.3f}}) {
    SCOPED_TRACE(c.aspect);
    // An aspect of 0.75 makes the screen 2 * 0.75 * 9.6 = 14.4 wide; 14 / 2.2 = 6.4 gives 6
    // columns, the first at -5 * 2.2 / 2 = -5.5. An aspect of 0.4 would give 7.68, so the design
    // width of 10.8 applies and the count stays 4.
    camera.SetAspect(c.aspect);
    grid.cellSize = {2, 1};
    grid.spacing = {0.2f, 0.1f};
    grid.padding = {0, 0, 0.4f, 0};
    auto cells = Cells(1);
    grid.UpdateGridLayout();
    EXPECT_EQ(grid.fixedColumnCount, c.columns);
    EXPECT_NEAR(At(cells[0]).x, c.firstX, 1e-4f);
    // A leftover cell would take the first slot in the next case and push the new one into the
    // second column.
    h.world.DestroyImmediate(cells[0]);
  }
}

TEST_F(Grid, FillsRowByRowAndSkipsInactiveChildrenWhichKeepTheirPlace) {
  grid.flexible = false;
  grid.fixedColumnCount = 3;
  grid.cellSize = {2, 1};
  grid.spacing = {0.5f, 0.25f};
  grid.padding = {0.3f, 0, 0, 0};
  auto cells = Cells(8);
  cells[1]->SetActive(false);
  cells[1]->transform().SetLocalPosition({9, 9, 9});

  EXPECT_EQ(grid.UpdateGridLayout(), 3);  // seven active cells
  // The first row's centre is at -(0.3 + 0.5) = -0.8, and each further row lies 1 + 0.25 = 1.25
  // lower.
  EXPECT_TRUE(Near(At(cells[0]), {-2.5f, -0.8f, 0}, 1e-4f));
  // The inactive cell takes no slot, so the third child lands in the middle column.
  EXPECT_TRUE(Near(At(cells[2]), {0, -0.8f, 0}, 1e-4f));
  EXPECT_TRUE(Near(At(cells[3]), {2.5f, -0.8f, 0}, 1e-4f));
  EXPECT_TRUE(Near(At(cells[4]), {-2.5f, -2.05f, 0}, 1e-4f));
  EXPECT_TRUE(Near(At(cells[7]), {-2.5f, -3.3f, 0}, 1e-4f));  // the last row holds one cell, at the left
  EXPECT_TRUE(Near(At(cells[1]), {9, 9, 9}, 1e-4f));
}

TEST_F(Grid, AGridWithoutAWholeColumnLaysOutOneColumn) {
  auto cells = Cells(3);
  grid.cellSize = {2, 1};
  struct Case {
    const char* name;
    bool flexible;
    int fixedColumns;
    float cellWidth;
  };
  for (Case c : {Case{"fixed count of 0", false, 0, 2}, Case{"cell wider than the screen", true, 0, 11},
                 Case{"no width at all", true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    grid.flexible = c.flexible;
    // A flexible layout overwrites this field with the computed count, so each case sets it anew.
    grid.fixedColumnCount = c.fixedColumns;
    grid.cellSize.x = c.cellWidth;
    // One column means a row per cell, which puts the third at -0.5 - 2 * 1 = -2.5. The 11 wide
    // cell exceeds the 10.8 of the screen, so its column count truncates to 0 before being raised
    // to 1.
    EXPECT_EQ(grid.UpdateGridLayout(), 3);
    EXPECT_FLOAT_EQ(At(cells[2]).x, 0);
    EXPECT_FLOAT_EQ(At(cells[2]).y, -2.5f);
  }
}

// Adds a content box and a frame to a one-column grid. The frame's offset of 1 makes its top
// differ from half its height, so a layout that ignored the offset would fail.
struct GridContent : Grid {
  GameObject& content = GameObject::Create("Content");
  engine::BoxCollider2D& box = content.AddComponent<engine::BoxCollider2D>();
  GameObject& frame = GameObject::Create("Frame");
  engine::BoxCollider2D& bound = frame.AddComponent<engine::BoxCollider2D>();

  GridContent() {
    grid.flexible = false;
    grid.fixedColumnCount = 1;
    grid.cellSize = {2, 2};
    grid.spacing = {0, 0.3f};
    grid.padding = {0.5f, 0.5f, 0, 0};
    grid.boxContent = &box;
    grid.fixedBound = &bound;
    box.SetSize({4, 1});
    bound.SetOffset({0, 1});
  }
};

TEST_F(GridContent, ContentBoxReachesOverAllRowsFromTheTopOfTheFrameNeverShorterThanIt) {
  struct Case {
    float frameHeight;
    float contentHeight;
  };
  Cells(3);
  for (Case c : {Case{5, 7.6f}, Case{9, 9}}) {  // 0.5 + 0.5 + 3 × 2 + 2 × 0.3 = 7.6
    SCOPED_TRACE(c.frameHeight);
    bound.SetSize({4, c.frameHeight});
    grid.UpdateGridLayout();
    // A frame 5 high has its top at 3.5, which centres the 7.6 high box at 3.5 - 3.8 = -0.3. The
    // frame 9 high exceeds the rows, so the box takes its height.
    const float top = 1 + c.frameHeight / 2;
    EXPECT_NEAR(box.size().y, c.contentHeight, 1e-4f);
    EXPECT_FLOAT_EQ(box.size().x, 4);
    EXPECT_TRUE(Near(content.transform().localPosition(), {0, top - c.contentHeight / 2, 0}, 1e-4f));
    EXPECT_TRUE(Near(list.transform().localPosition(), {0, top, 0}, 1e-4f));
  }
}

TEST_F(GridContent, MaskIsStretchedOverTheExtraScreenHeightOnceHoweverOftenTheListIsLaidOut) {
  GameObject& mask = GameObject::Create("Mask");
  mask.transform().SetLocalScale({2, 1, 1});
  mask.transform().SetPosition({0, 3, 0});
  grid.maskObject = &mask.transform();
  camera.SetOrthographicSize(12.42f);  // 2.82 more half-height than the design screen
  Cells(2);
  // Repeated passes would add the stretch three times if it were not remembered.
  for (int pass = 0; pass < 3; ++pass) grid.UpdateGridLayout();
  const float stretch = 2.82f / 2.56f;
  EXPECT_TRUE(Near(mask.transform().localScale(), {2, 1 + stretch, 1}, 1e-4f));
  EXPECT_TRUE(Near(mask.transform().position(), {0, 3 + stretch, 0}, 1e-4f));

  camera.SetOrthographicSize(9.6f);  // back on the design screen: the stretch is taken back
  grid.UpdateGridLayout();
  EXPECT_TRUE(Near(mask.transform().localScale(), {2, 1, 1}, 1e-4f));
  EXPECT_TRUE(Near(mask.transform().position(), {0, 3, 0}, 1e-4f));
}

TEST_F(Grid, RaisesDoneAfterEveryLayoutAndRunsWhenItStarts) {
  int done = 0;
  grid.onDone.AddListener([&] { ++done; });
  grid.flexible = false;
  grid.fixedColumnCount = 2;
  auto cells = Cells(3);
  // The cells exist before this frame, so the layout run by Start sees them: 3 cells in 2 columns
  // make 2 rows.
  h.Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(grid.rowCount, 2);
  grid.UpdateGridLayout();
  EXPECT_EQ(done, 2);
}

}  // namespace
