// A reward board as the player meets it: opened through the bus by the board manager, a
// title, a scroll list of reward cells in a grid and a row of buttons under it. The scene runs
// headless, is drawn offscreen and saved as a PNG, and the picture is checked where the
// layout put the cells and the buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTesting_test.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/Board_Shell.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/AlignCenter.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/RewardTemplates.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Near;

// Builds one board from code, has the board manager open it, and checks it first by the transforms
// and then by the pixels of an offscreen picture. The constants here feed both sides: the builders
// hand them to the layout components, while ExpectedCell and ExpectedButton work the same places
// out by their own arithmetic, so a new size or gap moves both together. The fixture registers the
// templates and fills the manager's list before it posts the opening event, then runs the frames
// the layout needs.
constexpr BoardID kShowcase = BoardID::BoardQuestRewards;
constexpr const char* kShowcaseTemplate = "Board_Showcase";  // under "Boards/"
constexpr Color kBackground{0.1f, 0.3f, 0.35f};

// The board, in its own frame (it opens at the manager's position).
constexpr Vector2 kPanelSize{9.4f, 14};
constexpr Vector2 kListAt{0, 1.5f};
// The nine cells need 3 * 1.5 + 2 * 0.45 + 2 * 0.4 = 6.2 of the 6.4 in height and 5.4 of the 7 in
// width. A fourth row would need 8.15 and break the check that the list has nowhere to scroll.
constexpr Vector2 kListBound{7, 6.4f};
constexpr int kColumns = 3;
constexpr int kCellCount = 9;
constexpr float kCell = 1.5f;  // a reward cell's width and height
constexpr float kCellGap = 0.45f;
constexpr float kListPadding = 0.4f;  // above the first row and below the last
constexpr float kButtonsY = -4.6f;
constexpr float kButtonStep = 2.9f;
constexpr Vector2 kButtonSize{2.6f, 1};
const std::vector<std::string> kButtonLabels{"Claim", "Double", "Close"};
constexpr Vector2 kEmptyPanelSpot{0, -2.9f};  // between the list and the buttons

struct Reward {
  const char* icon;
  int count;
};
// Cell k shows entry k. The first test reads the number texts of entries 0 and 4, so changing 50
// or 2500000 means changing the expected "x50" and "x2500K" too.
const Reward kRewards[kCellCount] = {{"Icon_Gem", 50},       {"Icon_Gcoin", 1200},    {"Icon_Energy", 5},
                                     {"Icon_Medal", 30},     {"Icon_Gem", 2500000},   {"Icon_Key0", 1},
                                     {"Icon_Gcoin", 999999}, {"Icon_EventCoin1", 12}, {"Icon_Key2", 3}};

GameObject& Child(GameObject& parent, const char* name, Vector2 localPosition) {
  GameObject& child = GameObject::Create(name, &parent.transform());
  child.transform().SetLocalPosition({localPosition.x, localPosition.y, 0});
  return child;
}

// Sorting orders stack the board: the panel at -2, the list's backdrop at -1, button faces at 0
// and their captions at 1.
engine::SpriteRenderer& SlicedSprite(GameObject& object, const char* sprite, Vector2 size, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer.SetSize(size);
  renderer.SetSortingOrder(order);
  return renderer;
}

void Label(GameObject& object, const std::string& text, float fontSize, Vector2 rect, int order) {
  auto& label = object.AddComponent<engine::TextLabel>(text);
  label.SetFontSize(fontSize);
  label.SetRectSize(rect);
  label.SetSortingOrder(order);
}

// The scroll list: the bound box with its backdrop, and the view port carrying the content
// box and the grid of reward cells.
void BuildRewardList(GameObject& board) {
  GameObject& list = Child(board, "Scroll", kListAt);
  GameObject& port = Child(list, "View Port", {});
  GameObject& content = Child(port, "Content", {});
  GameObject& bound = Child(list, "BoundImage", {});
  auto& contentBox = content.AddComponent<engine::BoxCollider2D>();
  contentBox.SetSize(kListBound);
  auto& boundBox = bound.AddComponent<engine::BoxCollider2D>();
  boundBox.SetSize(kListBound);
  SlicedSprite(bound, "Frame_List", kListBound, -1);

  GameObject& cells = Child(port, "Grid", {});
  auto& grid = cells.AddComponent<GridLayoutManager>();
  grid.flexible = false;
  grid.fixedColumnCount = kColumns;
  grid.cellSize = {kCell, kCell};
  grid.spacing = {kCellGap, kCellGap};
  // The first two values are the margins above and below the rows. The sides stay 0, since the
  // columns are centred on the list.
  grid.padding = {kListPadding, kListPadding, 0, 0};
  grid.boxContent = contentBox;
  grid.fixedBound = boundBox;
  for (int k = 0; k < kCellCount; ++k) {
    GameObject& cell = *engine::Instantiate(*engine::Resources::Load(kBoxRewardsTemplate), &cells.transform());
    auto& rewards = *cell.GetComponent<Box_Rewards>();
    rewards.id = k;
    rewards.SetInfo(engine::Sprite::Named("Box_Reward"), engine::Sprite::Named(kRewards[k].icon), kRewards[k].count,
                    false, 1, "");
  }
  list.AddComponent<Quorlan::ScrollView>();
}

void BuildButtonRow(GameObject& board) {
  GameObject& row = Child(board, "Buttons", {0, kButtonsY});
  for (const std::string& text : kButtonLabels) {
    GameObject& button = GameObject::Create("Btn_" + text, &row.transform());
    SlicedSprite(button, ("Btn_" + text).c_str(), kButtonSize, 0);
    button.AddComponent<engine::BoxCollider2D>().SetSize(kButtonSize);
    button.AddComponent<ButtonEvents>().type = ButtonType::ScaleIn;
    Label(Child(button, "Text", {}), text, 4, kButtonSize, 1);
  }
  // The buttons are created without a position of their own; this component spreads them along the
  // row, whose own y is kButtonsY. It is asked to align after the loop, when every button exists.
  auto& align = row.AddComponent<AlignCenter>();
  align.distance = kButtonStep;
  align.SetAlign(true);
}

void BuildShowcaseBoard(GameObject& root) {
  root.AddComponent<Board_Shell>(kShowcase);
  SlicedSprite(root, "Panel_Board", kPanelSize, -2);
  Label(Child(root, "Title", {0, 5.9f}), "Daily Rewards", 7, {8, 1.2f}, 0);
  BuildRewardList(root);
  BuildButtonRow(root);
  root.SetActive(false);
}

// Where the grid puts cell k in the board's frame: rows from the top of the list's bound,
// left to right, the columns centred on the list.
Vector2 ExpectedCell(int k) {
  // For k = 5 the row is 1 and the column 2. With a step of 1.95 and a top of 1.5 + 3.2 - 0.4 =
  // 4.3, the cell's centre is at x = 1.95 and y = 4.3 - 0.75 - 1.95 = 1.6.
  const int row = k / kColumns, column = k % kColumns;
  const float step = kCell + kCellGap;
  const float top = kListAt.y + kListBound.y / 2 - kListPadding;
  return {kListAt.x + (column - (kColumns - 1) / 2.f) * step, top - kCell / 2 - row * step};
}

// Centres the row on x = 0 whatever the number of labels: three of them give -2.9, 0 and 2.9.
Vector2 ExpectedButton(int k) {
  return {(k - (static_cast<int>(kButtonLabels.size()) - 1) / 2.f) * kButtonStep, kButtonsY};
}

// On each axis the distance between the centres plus half the inner size must fit in half the
// area. Cell 0 is 2.05 above the list's centre, and 2.05 + 0.75 = 2.8 fits in 3.2. The small
// tolerance lets edges that touch pass despite rounding.
bool Inside(Vector2 centre, Vector2 size, Vector2 areaCentre, Vector2 areaSize) {
  return std::abs(centre.x - areaCentre.x) + size.x / 2 <= areaSize.x / 2 + 1e-4f &&
         std::abs(centre.y - areaCentre.y) + size.y / 2 <= areaSize.y / 2 + 1e-4f;
}

float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Opens the board in its constructor, so each test begins with it laid out. Members are built in
// the order they are declared: the headless engine comes first, ahead of the camera and the
// manager, and is destroyed last.
struct BoardShowcase : ::testing::Test {
  engine::testing::HeadlessEngine h;
  engine::TempDirectory shots{"e2e-ui"};
  engine::Camera& camera = engine::testing::MakeMainCamera();
  GameObject& managerObject = GameObject::Create("BoardManager");
  BoardManager& manager = managerObject.AddComponent<BoardManager>();
  GameObject* board = nullptr;

  BoardShowcase() {
    camera.SetBackgroundColor(kBackground);
    RegisterRewardTemplates();
    // The template is registered under "Boards/Board_Showcase", while the manager's list below
    // holds the name without the folder.
    engine::Resources::RegisterTemplate(std::string("Boards/") + kShowcaseTemplate, BuildShowcaseBoard);
    // A place away from the origin, so a board that opened at the world's origin would fail the
    // position check.
    managerObject.transform().SetPosition({0.5f, -0.25f, 0});
    manager.parentBoards = &GameObject::Create("Boards", &managerObject.transform()).transform();
    manager.boardsPrefabs = {{kShowcase, kShowcaseTemplate}};
    h.Frames(1);  // the manager starts and listens on the bus
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard, BoardEvent(kShowcase, LoadBoardMode::Single));
    h.Frames(5);  // the grid lays its cells out when it starts
    // GetBoard returns an interface, so the cast crosses to the component side to reach the game
    // object. It would throw for a board that is not a component; if no board was opened, the
    // pointer stays null and each test stops at its first assertion.
    if (IBoard* opened = manager.GetBoard(kShowcase)) board = &dynamic_cast<engine::Component&>(*opened).gameObject();
  }

  // A point of the board's frame in the world.
  Vector2 World(Vector2 local) const {
    // Only shifts by the board's position, which holds while the board is neither turned nor
    // scaled. The list's centre {0, 1.5} becomes {0.5, 1.25}.
    const Vector3 origin = board->transform().position();
    return {origin.x + local.x, origin.y + local.y};
  }
  static Vector2 Flat(const engine::Transform& t) { return {t.position().x, t.position().y}; }

  Color PixelAt(const engine::Image& shot, Vector2 world) const {
    const Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0});
    // Screen y grows upwards and image rows count downwards, hence the flip: with a height of 100,
    // a y of 10.7 is cut to 10 and reads row 89. Nothing clamps the result here, so the point has
    // to be on screen.
    return shot.ColorAt(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
  }
};

TEST_F(BoardShowcase, OpensThroughTheBusWithCellsAndButtonsLaidOutInOrderInsideIt) {
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->activeInHierarchy());
  EXPECT_EQ(BoardManager::currentBoard(), kShowcase);
  EXPECT_EQ(BoardManager::listBoardsOpened(), std::vector<BoardID>{kShowcase});
  EXPECT_TRUE(Near(Flat(board->transform()), {0.5f, -0.25f}, 1e-4f)) << "the board opens where the manager stands";

  const std::vector<Box_Rewards*> cells = board->GetComponentsInChildren<Box_Rewards>();
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(kCellCount));
  for (int k = 0; k < kCellCount; ++k) {
    const std::string what = "cell " + std::to_string(k);
    EXPECT_EQ(cells[k]->id, k) << what;
    EXPECT_TRUE(cells[k]->gameObject().activeInHierarchy()) << what;
    const Vector2 at = Flat(cells[k]->transform());
    EXPECT_TRUE(Near(at, World(ExpectedCell(k)), 1e-4f)) << what;
    EXPECT_TRUE(Inside(at, {kCell, kCell}, World(kListAt), kListBound)) << what << " lies inside the list";
    EXPECT_TRUE(Inside(at, {kCell, kCell}, World({}), kPanelSize)) << what << " lies inside the board";
  }
  EXPECT_EQ(cells[0]->textNumber->text(), "x50");
  EXPECT_EQ(cells[4]->textNumber->text(), "x2500K");

  const std::vector<ButtonEvents*> buttons = board->GetComponentsInChildren<ButtonEvents>();
  ASSERT_EQ(buttons.size(), kButtonLabels.size());
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    const std::string what = "button " + kButtonLabels[k];
    EXPECT_EQ(buttons[k]->gameObject().name(), "Btn_" + kButtonLabels[k]) << what;
    const Vector2 at = Flat(buttons[k]->transform());
    EXPECT_TRUE(Near(at, World(ExpectedButton(static_cast<int>(k))), 1e-4f)) << what;
    EXPECT_TRUE(Inside(at, kButtonSize, World({}), kPanelSize)) << what << " lies inside the board";
    EXPECT_FALSE(Inside(at, kButtonSize, World(kListAt), kListBound + kButtonSize)) << what << " clears the list";
  }

  // The list fits its cells, so it has nowhere to scroll.
  const auto* list = board->GetComponentsInChildren<Quorlan::ScrollView>().at(0);
  EXPECT_FLOAT_EQ(list->GetTop(), list->GetBottom());
}

TEST_F(BoardShowcase, ScreenshotShowsTheCellsAndButtonsWhereTheLayoutPutThem) {
  ASSERT_NE(board, nullptr);
  engine::RenderWorld& render = engine::RenderWorld::Of(h.world);
  std::string error;
  auto renderer =
      engine::sdl::SdlRenderer::Open(engine::sdl::SdlRenderer::Target::Offscreen, render.screen(), "e2e_ui", error);
  ASSERT_NE(renderer, nullptr) << error;
  renderer->Render(render);
  const std::filesystem::path path = shots.path() / "board_showcase.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  const engine::Image shot = renderer->Capture();
  // PixelAt turns camera coordinates straight into pixels, which is right only if the picture has
  // the size of the render world's screen.
  ASSERT_EQ(shot.width, render.screen().width);
  ASSERT_EQ(shot.height, render.screen().height);
  EXPECT_LT(Difference(PixelAt(shot, World({0, 8.5f})), kBackground), 0.02f) << "above the board: the background";
  const Color panel = PixelAt(shot, World(kEmptyPanelSpot));
  // The midpoint is at x = -0.975, in the middle of the 0.45 gap between cell 0, which ends at
  // -1.2, and cell 1, which begins at -0.75.
  const Color listBackdrop = PixelAt(shot, World((ExpectedCell(0) + ExpectedCell(1)) / 2));  // between two cells
  EXPECT_GT(Difference(panel, kBackground), 0.1f) << "the board's panel is drawn";
  EXPECT_GT(Difference(listBackdrop, kBackground), 0.1f) << "the list's backdrop is drawn";

  // What is drawn at a widget's place differs from the background and from what lies under it.
  const auto expectDrawn = [&](const engine::Transform& widget, Color under, const std::string& what) {
    const Color seen = PixelAt(shot, Flat(widget));
    EXPECT_GT(Difference(seen, kBackground), 0.1f) << what << " differs from the background";
    EXPECT_GT(Difference(seen, under), 0.1f) << what << " differs from what lies under it";
  };
  const std::vector<Box_Rewards*> cells = board->GetComponentsInChildren<Box_Rewards>();
  // Cells lie on the list's backdrop and buttons on the bare panel, so each is compared with what
  // is under it.
  for (int k = 0; k < kCellCount; ++k) expectDrawn(cells[k]->transform(), listBackdrop, "cell " + std::to_string(k));
  const std::vector<ButtonEvents*> buttons = board->GetComponentsInChildren<ButtonEvents>();
  for (std::size_t k = 0; k < buttons.size(); ++k)
    expectDrawn(buttons[k]->transform(), panel, "button " + kButtonLabels[k]);
}

}  // namespace
