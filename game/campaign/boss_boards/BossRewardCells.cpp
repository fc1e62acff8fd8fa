/*
 * Matches a bundle's rewards to the cells found under a parent, in order, and switches off the
 * cells left over. Fill gets the reward indices from Shop_Pack, LookOf turns each index into a
 * frame, icon and scale, and Box_Rewards shows the result.
 */
#include "game/campaign/boss_boards/BossRewardCells.h"

#include <vector>

#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace BossRewardCells {

namespace {

struct CellLook {
  engine::Sprite box;
  engine::Sprite icon;
  bool cards = false;
  float scale = 1;
};

// Index 4, for instance, gets the random-item picture at 0.68 in place of its own icon, and index
// 6 gets no frame.
CellLook LookOf(int index) {
  const engine::Sprite box = DataShopPack::GetBoxSpriteGeneral(index);
  const engine::Sprite icon = DataShopPack::SpriteReward(index);
  if (index >= 2 && index <= 5) return {box, DataShopPack::ItemRandom(), false, 0.68f};
  if (index == 6) return {engine::Sprite{}, icon, false, 1.28f};
  if ((index >= 8 && index <= 12) || (index >= 16 && index <= 18)) return {box, icon, false, 0.8f};
  if (index == 14) return {box, DataShopPack::CardDroneRandom(), true, 0.6f};
  if (index == 15) return {box, DataShopPack::CardPlayerRandom(), true, 0.6f};
  return {box, icon, false, 1};
}

}  // namespace

int Fill(engine::GameObject& parent, int boss) {
  const std::vector<Shop_Pack>& bundles = Shop_Pack::allFightBossRewards();
  // Used for a boss outside the list, negative or too high. It must live as long as pack, which is
  // a reference.
  const Shop_Pack empty;
  const Shop_Pack& pack =
      boss >= 0 && boss < static_cast<int>(bundles.size()) ? bundles[static_cast<std::size_t>(boss)] : empty;
  const std::vector<int> indices = Shop_Pack::GetListIndexRewards(pack);
  const bool collected = Board_Endgame::IsCollectFightBossRewards(boss);
  int hidden = 0;
  std::size_t shown = 0;
  for (Box_Rewards* cell : parent.GetComponentsInChildren<Box_Rewards>(true)) {
    // With more rewards than cells, the surplus is not shown and the function returns 0.
    if (shown >= indices.size()) {
      cell->gameObject().SetActive(false);
      ++hidden;
      continue;
    }
    const int index = indices[shown++];
    const CellLook look = LookOf(index);
    cell->gameObject().SetActive(true);
    cell->SetInfo(look.box, look.icon, Shop_Pack::GetValueByIndex(pack, index), look.cards, look.scale, "");
    engine::Transform& own = cell->transform();
    if (own.childCount() > 0) own.GetChild(own.childCount() - 1)->gameObject().SetActive(collected);
  }
  return hidden;
}

}  // namespace BossRewardCells
