/*
 * Reuses a parent's children as grid cells, adding missing ones and switching surplus ones off
 * instead of destroying them.
 */
#include "game/hangar/cells/GridCells.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace GridCells {

engine::GameObject* At(engine::Transform& parent, int index, std::string_view cellTemplate) {
  // Fills every gap up to `index`: with one child, index 3 adds three.
  while (parent.childCount() <= index) {
    const engine::Template* source = engine::Resources::Load(cellTemplate);
    if (!source) return nullptr;
    engine::Instantiate(*source, &parent);
  }
  engine::GameObject& cell = parent.GetChild(index)->gameObject();
  // HideFrom may have switched this child off earlier.
  cell.SetActive(true);
  return &cell;
}

void HideFrom(engine::Transform& parent, int count) {
  for (int i = count; i < parent.childCount(); ++i) parent.GetChild(i)->gameObject().SetActive(false);
}

}  // namespace GridCells
