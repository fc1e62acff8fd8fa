/*
 * Fills reward table rows: it asks the ranking rules once for a seed's six coin amounts, then
 * hands every row present its class label, grouped number and icon.
 */
#include "game/rankings/board/RewardRank_Behaviour.h"

#include "engine/core/GameObject.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/rankings/rules/Board_Ranks.h"

void RewardRank_Behaviour::Show(const std::string& rank, const std::string& reward, const engine::Sprite& icon) {
  if (textRank) textRank->SetText(rank);
  if (textReward) textReward->SetText(reward);
  if (!iconRank) return;
  iconRank->SetSprite(icon);
  iconRank->gameObject().SetActive(!icon.empty());
}

void RewardRank_Behaviour::FillTable(const std::array<engine::Ref<RewardRank_Behaviour>, 6>& rows,
                                     std::string_view seed, const engine::Sprite& placeOneIcon) {
  const std::array<int, 6> coins = Board_Ranks::GetAllCoinRewards(seed);
  for (int i = 0; i < 6; ++i) {
    // A row the scene leaves unset is skipped; the index still ties the others to their own class
    // and coins.
    if (!rows[i]) continue;
    rows[i]->Show(Board_Ranks::GetStringNumberRank(i, true), NumberText::Grouped(coins[i]),
                  i == 0 ? placeOneIcon : engine::Sprite{});
  }
}
