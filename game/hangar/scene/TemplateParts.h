#pragma once
// Pieces the hangar's templates share: a label left for the board to fill, a picture, a popup
// panel in front of its board, the device cell and a row of device slots.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/records/devices/DeviceStatLines.h"
#include "game/ui/templates/BoardParts.h"

class Device_Cell;
class GridLayoutManager;
struct DeviceArt;

namespace engine {
class BoxCollider2D;
}

namespace HangarParts {

inline constexpr int kTouch = PhysicsLayers::touchControls;
inline constexpr int kOrder = BoardParts::kPanelOrder;
inline constexpr int kPopupOrder = kOrder + 40;

engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                         engine::Vector2 rect = {4, 0.8f}, float size = 4.5f, int order = kOrder + 4);
engine::SpriteRenderer& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector3 at, engine::Vector2 size, int order = kOrder + 3);
// A scrolling list under `parent` (which sits at the world origin, so the list's frames agree
// with the world's) showing between the design heights `top` and `bottom`: the scroll view
// with its view port, content box and bound box, the two anchored points and the mask. The
// list's rows go under the view port. The list holds still while a popup of `parent` shows.
struct ScrollParts {
  GridScroll area;
  engine::GameObject* viewPort = nullptr;
  engine::BoxCollider2D* content = nullptr;
};
ScrollParts ScrollList(engine::GameObject& parent, const std::string& name, float top, float bottom);
// A scrolling grid of six columns between `top` and `bottom`, its cells `cellSize` large.
GridLayoutManager& GridOf(engine::GameObject& root, float top, float bottom, engine::Vector2 cellSize,
                          GridScroll& area);
using BoardParts::MaskedInside;
// A hidden popup under `board` with its panel and title, drawn in front of the board over a
// dim that keeps the board's touches off while it shows.
engine::GameObject& PopupPanel(engine::GameObject& board, const std::string& name, const std::string& titleKey,
                               engine::Vector2 size);
// Every picture under `root` keeps its drawn size when the board gives it another sprite.
void KeepSizes(engine::GameObject& root);
// Raises everything under `popup` (but its own panel and dim) to at least `order`, in front of
// the panel.
void InFront(engine::GameObject& popup, int order = kPopupOrder + 2);
// A device cell's parts on `root`, drawn from `order`; `size` its frame.
Device_Cell& DeviceCellParts(engine::GameObject& root, engine::Vector2 size, int order = kOrder + 3);
// Four slot cells in a row at `y`, each calling `onTap(i)` when tapped.
// With `covers`, each slot also gets a light cover, clear until a fade shows it.
std::vector<engine::Ref<Device_Cell>> SlotRow(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                                              float step, engine::Component& owner,
                                              const std::function<void(int)>& onTap, int order = kOrder + 3,
                                              std::vector<engine::Ref<engine::SpriteRenderer>>* covers = nullptr);
// A light cover over a panel part, clear until a fade shows it.
engine::SpriteRenderer& Cover(engine::GameObject& parent, engine::Vector3 at, engine::Vector2 size, int order);
// The frames and pictures every device board draws with.
void FillArt(DeviceArt& art);
std::vector<engine::Sprite> StatSprites();
// The stat lines (two headings, two lines, two icons) under `parent` from `at` down.
DeviceStatLines StatLines(engine::GameObject& parent, engine::Vector2 at, int order = kOrder + 4);
// The eight filter buttons, four to a row from `at` down, rows kFilterRowStep apart; child i
// of the group is filter position i.
inline constexpr float kFilterRowStep = 0.7f;
// A filter button's height, leaving clear space to the next row.
inline constexpr float kFilterHeight = kFilterRowStep - 0.15f;
void FilterRow(engine::GameObject& parent, engine::Vector2 at, engine::Component& owner,
               const std::function<void(int)>& onTap);

}  // namespace HangarParts
