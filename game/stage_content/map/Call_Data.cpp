/*
 * Expands the authored templates into one pool id per enemy and answers lookups by enemy index.
 */
#include "game/stage_content/map/Call_Data.h"

#include <algorithm>

// Templates [30001, 30002] with number 4 give 30001, 30002, 30002, 30002; without templates the
// ids stay 0.
void Call_Data::BuildIdList() {
  const int templates = static_cast<int>(listPrefabEnemies.size());
  number = std::max(number, templates);
  listIdEnemies.assign(static_cast<std::size_t>(number), 0);
  for (int k = 0; k < number && templates > 0; ++k)
    listIdEnemies[static_cast<std::size_t>(k)] =
        listPrefabEnemies[static_cast<std::size_t>(std::min(k, templates - 1))];
}

int Call_Data::IdOf(int i) const {
  if (listIdEnemies.empty()) return 0;
  return listIdEnemies[static_cast<std::size_t>(std::min<int>(i, static_cast<int>(listIdEnemies.size()) - 1))];
}

bool Call_Data::BringsItems(int i) const {
  return i >= 0 && i < static_cast<int>(listBringItems.size()) && listBringItems[static_cast<std::size_t>(i)];
}
