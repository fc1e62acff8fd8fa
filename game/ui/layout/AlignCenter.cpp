/*
 * Collects the taken children first, because the row's left end depends on how many there are.
 */
#include "game/ui/layout/AlignCenter.h"

#include <vector>

#include "engine/core/GameObject.h"

void AlignCenter::SetAlign(bool _includeInactive) {
  std::vector<engine::Transform*> taken;
  for (engine::Transform* child : transform().children())
    if (_includeInactive || child->gameObject().activeSelf()) taken.push_back(child);
  // Three children 2 apart start at 2 * (1 - 3) / 2 = -2.
  const float first = distance * (1.f - static_cast<float>(taken.size())) * 0.5f;
  for (std::size_t k = 0; k < taken.size(); ++k)
    taken[k]->SetLocalPosition({first + distance * static_cast<float>(k), 0, 0});
}
