/*
 * Builds groups of child objects under a parent the caller supplies, attaches their components and
 * wires these to one another. The functions keep no state between calls: callers get what they
 * need through return values, an area or cover list they pass in, or fields filled on the
 * component. The larger builders rest on the smaller ones, so a grid starts from a scroll list and
 * a slot row from single device cells. Sorting orders are given as steps above a base order, which
 * keeps the layers of one piece together when the base moves. The passes that adjust a finished
 * tree see only what exists when they run, so they belong after the building.
 */
#include "game/hangar/scene/TemplateParts.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/device_boards/DeviceArt.h"
#include "game/hangar/device_boards/Device_Cell.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

namespace HangarParts {
namespace {
constexpr int kFilters = 8;
constexpr float kGlideSpeed = 8;  // a glide back to the top closes 8 x the frame time of the way each frame

// A popup of the board (a child named "Popup_...") shows over it: its list holds still.
bool PopupShown(const engine::GameObject& board) {
  // Only direct children count, so a popup nested deeper does not hold the list. rfind with start
  // 0 can match only at the front, which makes it a prefix test.
  for (const engine::Transform* child : board.transform().children())
    if (child->gameObject().activeSelf() && child->gameObject().name().rfind("Popup_", 0) == 0) return true;
  return false;
}
}  // namespace

// The box comes before the text size here, while BoardParts::Text takes the size first. Keep the
// swap in mind when changing either call.
engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 rect,
                         float size, int order) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, size, rect);
  label.SetSortingOrder(order);
  return label;
}

engine::SpriteRenderer& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector3 at, engine::Vector2 size, int order) {
  return SceneParts::Sprite(SceneParts::Child(name, parent, at), sprite, size, order);
}

ScrollParts ScrollList(engine::GameObject& parent, const std::string& name, float top, float bottom) {
  // With top 3 and bottom -5 the height is 8 and the middle -1, so a box of that height centred
  // there spans exactly the two edges.
  const float height = top - bottom, middle = (top + bottom) / 2;
  engine::GameObject& list = SceneParts::Child(name, parent, {0, 0, 0});
  engine::GameObject& port = SceneParts::Child("View Port", list, {0, 0, 0});
  // The content box is placed by its object's position, while the bound box below stays at the
  // origin and is shifted by its offset. Both start out covering the same area.
  auto& content = SceneParts::Child("Content", port, {0, middle, 0}).AddComponent<engine::BoxCollider2D>();
  content.SetSize({GridScroll::kWidth, height});
  content.SetEnabled(false);  // measures, never hit
  auto& bound = SceneParts::Child("BoundImage", list, {0, 0, 0}).AddComponent<engine::BoxCollider2D>();
  bound.SetSize({GridScroll::kWidth, height});
  bound.SetOffset({0, middle});
  bound.SetEnabled(false);
  // The anchored points hang from the parent, not from the list, so their heights are read in the
  // parent's space.
  const auto anchored = [&parent](const char* point, float y) {
    return engine::Ref<Morvix::UIObjectAnchors>(
        SceneParts::Child(point, parent, {0, y, 0}).AddComponent<Morvix::UIObjectAnchors>());
  };
  engine::GameObject& mask = SceneParts::Child("Mask", list, {0, middle, 0});
  mask.AddComponent<engine::SpriteMask>();
  auto& view = list.AddComponent<Quorlan::ScrollView>();
  view.viewPort = port;
  view.boxContent = content;
  view.boxBound = bound;
  view.lockBound = true;
  view.speedAutoScroll = kGlideSpeed;
  // The test runs afresh whenever the view asks, so popups added after the list still count. The
  // parent is held by reference, which holds up because the list is its child.
  view.condition = [&parent] { return !PopupShown(parent); };
  // The view port and content pointers own nothing and are valid only as long as the list's
  // objects exist.
  return {{view, anchored("PointTop", top), anchored("PointBot", bottom), bound, mask.transform()}, &port, &content};
}

// The grid and the scroll view are given the same content and bound boxes, so a change to either
// box reaches both. The caller's area is overwritten with the list's parts, and the cells' root
// starts at the top edge inside the view port.
GridLayoutManager& GridOf(engine::GameObject& root, float top, float bottom, engine::Vector2 cellSize,
                          GridScroll& area) {
  const ScrollParts list = ScrollList(root, "Scroll", top, bottom);
  engine::GameObject& cells = SceneParts::Child("Cells", *list.viewPort, {0, top, 0});
  auto& grid = cells.AddComponent<GridLayoutManager>();
  grid.flexible = false;
  grid.fixedColumnCount = 6;
  grid.cellSize = cellSize;
  grid.spacing = {0.1f, 0.1f};
  grid.padding = {0.1f, 0.1f, 0, 0};
  grid.boxContent = *list.content;
  grid.fixedBound = *list.area.boxBound;
  list.area.scrollView->gameObject().AddComponent<CellsInView>().cells = cells.transform();
  area = list.area;
  return grid;
}

// The name must start with "Popup_" if lists under the board are to hold still while it shows. An
// empty title key leaves out the title object altogether. For a height of 10 the title sits at 5 -
// 0.7 = 4.3.
engine::GameObject& PopupPanel(engine::GameObject& board, const std::string& name, const std::string& titleKey,
                               engine::Vector2 size) {
  engine::GameObject& popup = SceneParts::Child(name, board, {0, 0, -5});
  BoardParts::Panel(popup, size, "Panel_Notice").SetSortingOrder(kPopupOrder);
  BoardParts::ModalDim(popup, kPopupOrder, kTouch);
  if (!titleKey.empty())
    BoardParts::Text(popup, "Title", titleKey, {0, size.y / 2 - 0.7f}, BoardParts::kTitleSize)
        .SetSortingOrder(kPopupOrder + 2);
  popup.SetActive(false);
  return popup;
}

// Hidden children are included, but pictures added later are not, so call this once the tree is
// complete.
void KeepSizes(engine::GameObject& root) {
  for (engine::SpriteRenderer* picture : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
    picture->SetDrawMode(engine::SpriteDrawMode::Sliced);
}

// Taking the larger order lifts low parts without pulling down high ones: with order 42, a part at
// 10 goes to 42 and one at 50 stays. Parts below the limit all end up equal, so any layering among
// them must be set above it beforehand. The dim is recognised by name, at whatever depth.
void InFront(engine::GameObject& popup, int order) {
  for (engine::Renderer* part : popup.GetComponentsInChildren<engine::Renderer>(true))
    if (&part->gameObject() != &popup && part->gameObject().name() != BoardParts::kModalDim)
      part->SetSortingOrder(std::max(part->sortingOrder(), order));
}

// Uses the orders from the frame's own up to four above it, so anything laid over a cell must
// start at five or more. The small z steps follow the same front-to-back idea.
Device_Cell& DeviceCellParts(engine::GameObject& root, engine::Vector2 size, int order) {
  auto& cell = root.AddComponent<Device_Cell>();
  cell.cellRenderer = SceneParts::Sprite(root, "Frame_Device_0", size, order);
  cell.iconRenderer = Picture(root, "Icon", "", {0, 0, -0.01f}, size * 0.7f, order + 1);
  engine::GameObject& lv = SceneParts::Child("Lv", root, {size.x * 0.28f, -size.y * 0.32f, -0.02f});
  cell.textLv = Label(lv, "Text", {0, 0}, {size.x * 0.5f, 0.4f}, 3.5f, order + 2);
  engine::GameObject& status = SceneParts::Child("Status", root, {-size.x * 0.28f, size.y * 0.32f, -0.02f});
  cell.textStatus = Label(status, "Text", {0, 0}, {size.x * 0.5f, 0.4f}, 3.5f, order + 2);
  engine::GameObject& wearer = SceneParts::Child("Wearer", root, {size.x * 0.3f, size.y * 0.3f, -0.02f});
  // The cell refers to the inner picture, but the object switched off is its holder. Showing the
  // wearer therefore means activating the picture's parent.
  cell.iconPlayer = Picture(wearer, "Icon", "", {0, 0, 0}, size * 0.35f, order + 2);
  wearer.SetActive(false);
  engine::GameObject& used = SceneParts::Child("Used", root, {-size.x * 0.3f, -size.y * 0.3f, -0.03f});
  SceneParts::Sprite(used, "Mark_Used", size * 0.35f, order + 3);
  used.SetActive(false);
  cell.usedObject = used;
  engine::GameObject& mark = SceneParts::Child("NewMark", root, {0.34f, 0.34f, -0.3f});
  SceneParts::Sprite(mark, "Mark_New", size * 0.3f, order + 4);
  mark.SetActive(false);
  cell.newMark = mark;
  return cell;
}

engine::SpriteRenderer& Cover(engine::GameObject& parent, engine::Vector3 at, engine::Vector2 size, int order) {
  engine::SpriteRenderer& cover = Picture(parent, "LightCover", "Cover_Light", at, size, order);
  cover.SetColor(engine::Color::clear());
  return cover;
}

std::vector<engine::Ref<Device_Cell>> SlotRow(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                              float step, engine::Component& owner,
                                              const std::function<void(int)>& onTap, int order,
                                              std::vector<engine::Ref<engine::SpriteRenderer>>* covers) {
  constexpr engine::Vector2 kSlot{1.2f, 1.2f};
  engine::GameObject& row = SceneParts::Child(name, parent, {at.x, at.y, -0.1f});
  std::vector<engine::Ref<Device_Cell>> slots;
  for (int i = 0; i < 4; ++i) {
    // Offsets of -1.5, -0.5, 0.5 and 1.5 steps centre the row on its position; a step of 1.4 gives
    // -2.1, -0.7, 0.7 and 2.1.
    engine::GameObject& slot =
        SceneParts::Child("Slot" + std::to_string(i), row, {step * (static_cast<float>(i) - 1.5f), 0, 0});
    Device_Cell& cell = DeviceCellParts(slot, kSlot, order);
    // An empty onTap gives slots for display only, with no collider or button. Otherwise the
    // function is copied into each listener, since the caller's own may be gone by the time of a
    // tap.
    if (onTap) {
      slot.SetLayer(kTouch);
      slot.AddComponent<engine::BoxCollider2D>().SetSize(kSlot);
      slot.AddComponent<ButtonEvents>().eventClick.AddListener(owner, [onTap, i] { onTap(i); });
    }
    // Covers are appended and the vector is not cleared first, so index i matches slot i only if
    // it came in empty. Six steps up puts the cover above the cell's highest mark.
    if (covers) covers->push_back(Cover(slot, {0, 0, -0.05f}, kSlot, order + 6));
    slots.push_back(cell);
  }
  return slots;
}

void FillArt(DeviceArt& art) {
  // Clearing first keeps a repeated call at five sprites instead of ten, with the index equal to
  // the rank.
  art.allRankSprites.clear();
  for (int rank = 0; rank < 5; ++rank)
    art.allRankSprites.push_back(engine::Sprite::Named("Frame_Device_" + std::to_string(rank)));
  art.cellSpriteDefault = engine::Sprite::Named("Cell_Device_Empty");
}

std::vector<engine::Sprite> StatSprites() {
  std::vector<engine::Sprite> sprites;
  // The position in the vector is the number in the sprite's name, so the order must not change.
  for (int i = 0; i < 10; ++i) sprites.push_back(engine::Sprite::Named("Icon_DeviceStat_" + std::to_string(i)));
  return sprites;
}

DeviceStatLines StatLines(engine::GameObject& parent, engine::Vector2 at, int order) {
  DeviceStatLines lines;
  // Each heading sits a little apart from its line, so the two read as two lines.
  constexpr float kHalf = 0.22f, kSecond = 0.94f;
  // From a y of 0 the texts fall at 0.22, -0.22, -0.72 and -1.16: 0.44 apart within a pair and 0.5
  // between pairs. Each icon is level with the middle of its pair.
  lines.statIcon1 = Picture(parent, "StatIcon1", "", {at.x - 2.6f, at.y, -0.01f}, {0.5f, 0.5f}, order);
  lines.textStatHeader1 = Label(parent, "StatHeader1", {at.x, at.y + kHalf}, {4.6f, 0.4f}, 3.5f, order);
  lines.textStatDetail1 = Label(parent, "StatDetail1", {at.x, at.y - kHalf}, {4.6f, 0.4f}, 3.5f, order);
  lines.statIcon2 = Picture(parent, "StatIcon2", "", {at.x - 2.6f, at.y - kSecond, -0.01f}, {0.5f, 0.5f}, order);
  lines.textStatHeader2 = Label(parent, "StatHeader2", {at.x, at.y - kSecond + kHalf}, {4.6f, 0.4f}, 3.5f, order);
  lines.textStatDetail2 = Label(parent, "StatDetail2", {at.x, at.y - kSecond - kHalf}, {4.6f, 0.4f}, 3.5f, order);
  return lines;
}

void FilterRow(engine::GameObject& parent, engine::Vector2 at, engine::Component& owner,
               const std::function<void(int)>& onTap) {
  // Two rows of four, so every caption ("Fitted", "Armour", "Repair") reads whole inside its
  // button and the buttons stay apart and inside the board's frame.
  constexpr int kPerRow = 4;
  constexpr float kStepX = 2.45f;
  constexpr engine::Vector2 kSize{2.3f, kFilterHeight};
  engine::GameObject& row = SceneParts::Child("Filters", parent, {at.x, at.y, 0});
  for (int i = 0; i < kFilters; ++i) {
    // Button 6 has column 2 and row 1, which places it at x 2.45 * 0.5 = 1.225 and y -0.7. Steps
    // of 2.45 and 0.7 against a size of 2.3 by 0.55 leave 0.15 clear both ways.
    const engine::Vector2 place{kStepX * (static_cast<float>(i % kPerRow) - 1.5f),
                                -kFilterRowStep * static_cast<float>(i / kPerRow)};
    // There is no check for an empty onTap as in the slot row, so it must hold a function before a
    // button is tapped.
    ButtonEvents& button = BoardParts::Button(
        row, "Btn_Filter" + std::to_string(i), "txt_filter_" + std::to_string(i), place, kTouch, owner,
        [onTap, i] { onTap(i); }, kSize);
    // Relies on the button having a child named "Text" with a label on it, as the result of the
    // search is used unchecked.
    BoardParts::ShrinkToFit(*button.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>());
  }
}

}  // namespace HangarParts
