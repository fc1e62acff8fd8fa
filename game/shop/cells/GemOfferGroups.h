#pragma once
// The group of packs a compact gem offer shows (the revive board's, the buy-more-gems notice's):
// the first special offer's while it runs, else the sale offer's while a period runs (the check
// may start one), else the plain packs, with the special offers' header over the first two.
//
//   if (GemOfferGroups::ShowStarted(allGroups, header)) StartRoutine(Countdown());
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace GemOfferGroups {

// Shows group 0 (first special), 1 (sale) or 2 (plain) of `groups` by the start checks, and
// `header` over a special one, which also counts as a visit of the gem offers; true then.
bool ShowStarted(const std::vector<engine::Ref<engine::GameObject>>& groups,
                 const engine::Ref<engine::GameObject>& header);

}  // namespace GemOfferGroups
