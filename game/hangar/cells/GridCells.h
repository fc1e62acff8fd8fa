#pragma once
// The cells of a board's grid are the children of one parent: the board refills child i for
// entry i, makes a new cell from its cell template when the parent has fewer children, and
// hides the children past its entries.
#include <string_view>

#include "engine/core/GameObject.h"

namespace GridCells {

// Child `index` of `parent`, shown; made from the template at `cellTemplate` when missing
// (nullptr when there is no such template).
engine::GameObject* At(engine::Transform& parent, int index, std::string_view cellTemplate);
// Hides every child from `count` on.
void HideFrom(engine::Transform& parent, int count);
// The cell component of child `index`; nullptr past the children.
template <typename C>
C* CellAt(engine::Transform& parent, int index) {
  if (index < 0 || index >= parent.childCount()) return nullptr;
  return parent.GetChild(index)->gameObject().GetComponent<C>();
}

}  // namespace GridCells
