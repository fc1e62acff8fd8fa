/*
 * Asks Board_ShopGems once which offer group to show and uses that one answer for groups, header
 * and result, because the check itself may start an offer. Group 1, for example, hides groups 0
 * and 2.
 */
#include "game/shop/cells/GemOfferGroups.h"

#include "engine/core/GameObject.h"
#include "game/shop/gems/Board_ShopGems.h"

namespace GemOfferGroups {

bool ShowStarted(const std::vector<engine::Ref<engine::GameObject>>& groups,
                 const engine::Ref<engine::GameObject>& header) {
  constexpr int kPlainGroup = 2;
  const int group = Board_ShopGems::StartOfferGroup();
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (groups[g]) groups[g]->SetActive(static_cast<int>(g) == group);
  const bool special = group != kPlainGroup;
  if (header) header->SetActive(special);
  if (special) Board_ShopGems::IsVisitShopGems() = true;
  return special;
}

}  // namespace GemOfferGroups
