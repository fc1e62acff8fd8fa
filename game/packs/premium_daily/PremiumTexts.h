#pragma once
// The texts the premium offer, the premium daily gift and the gift tab's premium card share:
// the four info lines, the daily bundle's three bonus amounts and the header.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"

namespace PremiumTexts {

// Info lines 0 to 2 ("txt_premium_info0", "txt_premium_info2", "txt_premium_info1", the
// highlight inside them in gold) and 3 ("txt_premium_info3" with a gold "X3"); labels may be
// missing.
void FillInfos(const std::array<engine::Ref<engine::TextLabel>, 4>& infos);
// "+ " and the daily bundle's drone cards, gems and ship cards.
void FillBonuses(const std::array<engine::Ref<engine::TextLabel>, 3>& bonuses);
// "txt_premium" and "txt_forever" joined by a space for a permanent member, else `key`'s text.
std::string Header(const char* key);
// "txt_remaining", ": " and the time left ("txt_endlesstime" for a permanent member); empty
// while the player is not premium.
std::string Remaining();

}  // namespace PremiumTexts
