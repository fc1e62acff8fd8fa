/*
 * Works out a grid's columns and rows, places the active children, and fits the scroll box and
 * mask to the result. UpdateGridLayout drives it: rowCount has to be set before SetContentSize,
 * which derives the height from it, and onDone comes last so that listeners see the finished
 * layout.
 */
#include "game/ui/layout/GridLayoutManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kDesignHalfHeight = 9.6f;
constexpr float kDesignHalfWidth = 5.4f;
constexpr float kMaskSpriteHeight = 2.56f;  // a sprite mask's height at scale 1

}  // namespace

int GridLayoutManager::ColumnCount() const {
  if (!flexible) return fixedColumnCount;
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the width falls back to the design's 2 * 5.4 = 10.8.
  const float halfWidth = camera ? camera->aspect() * kDesignHalfHeight : 0.f;
  const float screenWidth = 2.f * std::max(halfWidth, kDesignHalfWidth);
  const float column = cellSize.x + spacing.x;
  return column > 0 ? static_cast<int>((screenWidth - padding.z) / column) : 0;
}

int GridLayoutManager::UpdateGridLayout() {
  std::vector<engine::Transform*> cells;
  for (engine::Transform* child : transform().children())
    if (child->gameObject().activeSelf()) cells.push_back(child);

  // A grid always has a column, even when one cell is wider than the room it gets.
  const int columns = std::max(ColumnCount(), 1);
  if (flexible) fixedColumnCount = columns;
  const int n = static_cast<int>(cells.size());
  // Rounds up: 7 cells in 3 columns give 2 full rows and 1 partial one.
  rowCount = n / columns + (n % columns != 0 ? 1 : 0);
  SetContentSize();

  const float columnStep = cellSize.x + spacing.x;
  // Three columns 2.5 apart start at -2 * 2.5 / 2 = -2.5, which puts the middle one at 0.
  const float x0 = columns > 1 ? -(columns - 1) * columnStep / 2 : 0.f;
  for (int k = 0; k < n; ++k) {
    const int row = k / columns, column = k % columns;
    cells[k]->SetLocalPosition(
        {x0 + column * columnStep, -(padding.x + cellSize.y * 0.5f) - row * (cellSize.y + spacing.y), 0});
  }
  onDone.Invoke();
  return rowCount;
}

void GridLayoutManager::SetContentSize() {
  if (!boxContent || !fixedBound) return;
  if (maskObject) CorrectMask();

  const float frameHeight = fixedBound->size().y;
  const float rowsHeight = padding.y + padding.x + cellSize.y * rowCount + spacing.y * (rowCount - 1);
  const float height = std::max(frameHeight, rowsHeight);
  boxContent->SetSize({boxContent->size().x, height});
  // The box and the grid's origin both hang from the frame's top edge, so a taller box grows
  // downward only.
  const float top = fixedBound->offset().y + frameHeight / 2;
  boxContent->transform().SetLocalPosition({0, top - height / 2, 0});
  transform().SetLocalPosition({0, top, 0});
}

void GridLayoutManager::CorrectMask() {
  const engine::Camera* camera = engine::Camera::main();
  // Returning before maskCorrection changes lets a later pass still apply the whole difference.
  if (!camera) return;
  const float wanted = (camera->orthographicSize() - kDesignHalfHeight) / kMaskSpriteHeight;
  const float change = wanted - maskCorrection;
  maskCorrection = wanted;
  const engine::Vector3 scale = maskObject->localScale();
  maskObject->SetLocalScale({scale.x, scale.y + change, 1});
  maskObject->SetPosition(maskObject->position() + engine::Vector3{0, change, 0});
}
