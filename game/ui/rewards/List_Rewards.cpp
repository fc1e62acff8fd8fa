/*
 * Collects the cells to show, derives one scale from the room left after the gaps, and places the
 * cells evenly around the object's centre.
 */
#include "game/ui/rewards/List_Rewards.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

void List_Rewards::OnUpdateList(int count) {
  std::vector<engine::Transform*> cells;
  for (engine::Transform* child : transform().children()) {
    if (count >= 1 && static_cast<int>(cells.size()) == count) break;
    if (count >= 1 || child->gameObject().activeSelf()) cells.push_back(child);
  }
  // Without cells the division by their number below would have no meaning.
  if (cells.empty()) return;

  const float n = static_cast<float>(cells.size());
  const float scale = engine::Mathf::Clamp((length - spacing * (n - 1)) / n / boxSize, 0.5f, 1.f);
  // Half the distance between the first and last centres. Five cells of 1.5 with gaps of 0.25 in a
  // length of 6 get scale 0.667, so the first sits at -2.5.
  const float half = scale * boxSize * (n - 1) * 0.5f + spacing * (n - 1) * 0.5f;
  for (std::size_t j = 0; j < cells.size(); ++j) {
    cells[j]->SetLocalPosition({static_cast<float>(j) * (scale * boxSize + spacing) - half, 0, 0});
    cells[j]->SetLocalScale({scale, scale, 1});
  }
}
