/*
 * Builds the talent picker's object tree under the root it is given and hands the parts to a
 * Board_TalentsView on that root. The cells go into a grid child, each with its own collider and
 * Talent script, while the frame, demos, texts and Back hang beside the grid. Presses come back
 * through listeners that hold the cell or the picker by reference, so those scripts are added
 * before the listeners. The finished tree is left inactive.
 */
#include "game/upgrades/scene/TalentTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/templates/BoardParts.h"
#include "game/upgrades/scene/TalentLayout.h"
#include "game/upgrades/talents_board/Board_TalentsView.h"
#include "game/upgrades/talents_board/Talent.h"

using engine::GameObject;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr int kOrder = BoardParts::kPanelOrder + 60;  // in front of the begin-play board
constexpr int kTalents = 7;
constexpr engine::Vector2 kCellSize = TalentLayout::kCellSize;
// The cells as placed before the first sort: none, the talents, two coming soon.
constexpr int kCells[] = {-1, 0, 1, 2, 3, 4, 5, 6, -2, -3};

// The mark is a child of what it points at, so it moves along with a cell that the grid places,
// and it starts hidden.
GameObject& Mark(GameObject& parent, const std::string& name, engine::Vector3 at) {
  GameObject& mark = SceneParts::Child(name, parent, at);
  SceneParts::Sprite(mark, "Tut_FocusButton", {0.6f, 0.6f}, kOrder + 8);
  mark.SetActive(false);
  return mark;
}

// Cells start at the grid's origin, as their places come from the grid. The collider matches the
// face, and the circle, icon and name draw at kOrder + 3 and + 4, over the face at + 2.
Talent& MakeCell(GameObject& parent, int indexTalent) {
  GameObject& object = SceneParts::Child("Talent_" + std::to_string(indexTalent), parent, {0, 0, 0});
  object.SetLayer(kTouch);
  SceneParts::Sprite(object, "Talent_Cell", kCellSize, kOrder + 2);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.SetSize(kCellSize);
  auto& cell = object.AddComponent<Talent>();
  object.AddComponent<ButtonEvents>().eventClick.AddListener(cell, [&cell] { cell.OnPressedButtonTalent(); });
  cell.indexTalent = indexTalent;
  cell.box = box;
  cell.circleRenderer =
      HangarParts::Picture(object, "Circle", "Talent_Circle", {0, 0.25f, -0.01f}, {1.3f, 1.3f}, kOrder + 3);
  cell.iconRenderer = HangarParts::Picture(object, "Icon", "", {0, 0.25f, -0.02f}, {1, 1}, kOrder + 4);
  cell.textTalentName = HangarParts::Label(object, "Name", {0, -0.7f}, {1.7f, 0.4f}, 2.8f, kOrder + 4);
  return cell;
}

}  // namespace

void BuildTalentPicker(GameObject& root) {
  auto& picker = root.AddComponent<Board_TalentsView>();
  root.transform().SetLocalPosition({0, 0, -6});
  BoardParts::Panel(root, {10, 13}, "Panel_Notice").SetSortingOrder(kOrder);
  BoardParts::Text(root, "Title", "txt_talents", {0, 5.8f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 2);
  GameObject& cells = SceneParts::Child("Talents", root, {0, TalentLayout::kGridTop, -0.1f});
  auto& grid = cells.AddComponent<GridLayoutManager>();
  grid.flexible = false;
  grid.fixedColumnCount = TalentLayout::kColumns;
  grid.cellSize = kCellSize;
  grid.spacing = TalentLayout::kSpacing;
  for (int index : kCells) {
    Talent& cell = MakeCell(cells, index);
    if (index == -1) picker.btnNone = cell.gameObject();
    if (index == 1) picker.focusTalentRocket = Mark(cell.gameObject(), "FocusTalentRocket", {0.6f, 0.7f, -0.5f});
  }
  picker.parentTalents = cells.transform();
  picker.gridLayout = grid;
  GameObject& frame = SceneParts::Child("TalentSelect", root, {0, 0, -0.3f});
  // The rim is 0.075 wide on each side: 1.85 by 2.05 round a cell of 1.7 by 1.9.
  SceneParts::Sprite(frame, "Frame_Selected", kCellSize + engine::Vector2{0.15f, 0.15f},
                     kOrder + 1);  // behind the cell
  picker.talentSelect = frame;
  // Two rows of cells end at y = 3.2 - 1.9 - 0.1 - 1.9 = -0.7, and the demos, 1.3 high round -1.6,
  // begin below that at -0.95. They share one place, so showing one means hiding the others.
  GameObject& demos = SceneParts::Child("Demos", root, {0, -1.6f, -0.1f});
  for (int t = 0; t < kTalents; ++t)
    HangarParts::Picture(demos, "Demo_" + std::to_string(t), "Talent_Demo_" + std::to_string(t), {0, 0, 0},
                         {2.6f, 1.3f}, kOrder + 3)
        .gameObject()
        .SetActive(false);
  picker.parentDemo = demos.transform();
  picker.textTalentSelectedName =
      HangarParts::Label(root, "SelectedName", {0, -2.8f}, {9, 0.7f}, BoardParts::kTextSize, kOrder + 3);
  picker.textTalentSelectedInfo = HangarParts::Label(root, "SelectedInfo", {0, -3.9f}, {9, 1.4f}, 3.6f, kOrder + 3);
  ButtonEvents& back = BoardParts::Button(root, "Btn_Back", "txt_back", TalentLayout::kBack, kTouch, picker,
                                          [&picker] { picker.OnPressedButtonBack(); });
  BoardParts::InFrontOf(back, kOrder);
  // The first cell's left edge is at -3.6 - 0.85 = -4.45 and its top at 3.2, so this mark sits at
  // the grid's top left corner.
  picker.focusTalent = Mark(root, "FocusTalent", {-4.3f, TalentLayout::kGridTop + 0.2f, -0.5f});
  picker.focusBack = Mark(back.gameObject(), "FocusBack", {1.5f, 0.4f, -0.5f});
  // The order is an index: talent t is at t + 1, with the no-talent sprite at 0 and the locked one
  // at 8.
  for (const char* sprite : {"Talent_None", "Talent_0", "Talent_1", "Talent_2", "Talent_3", "Talent_4", "Talent_5",
                             "Talent_6", "Talent_Locked"})
    picker.allTalentSprites.push_back(engine::Sprite::Named(sprite));
  HangarParts::KeepSizes(root);
  root.SetActive(false);
}
