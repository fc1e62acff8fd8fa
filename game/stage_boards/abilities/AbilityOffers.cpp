/*
 * Draws a random ability from those the run may still gain. Both public draws go through Choose,
 * which tests each index with IsAllowed and picks from the list that remains. A board passes what
 * it already shows, which counts towards the limits; the event instead passes its earlier drops,
 * which are left out whatever their limit. Those drops are kept in run state between calls.
 */
#include "game/stage_boards/abilities/AbilityOffers.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"

namespace {

constexpr int kAbilityOverdrive = 1, kAbilityTwoOverdrives = 2, kAbilityThreeLevels = 3, kAbilityOnePoint = 12,
              kAbilityTwoPoints = 13;
constexpr int kHighestLevelForThreeLevels = 9;
constexpr int kOverdriveTechStat = 4;
constexpr int kTopLevelCap = 10;

struct EventSlots {
  std::vector<int> dropped;  // the ability event's drops of this run, slot by slot
};
EventSlots& Slots() { return foundation::RunState<EventSlots>(); }

int Choose(const std::vector<int>& onOffer, const std::vector<int>& leftOut) {
  std::vector<int> allowed;
  for (int index = 0; index < GP_Datas::kAbilities; ++index)
    if (AbilityOffers::IsAllowed(index, onOffer) && std::find(leftOut.begin(), leftOut.end(), index) == leftOut.end())
      allowed.push_back(index);
  // Must come before the draw, which needs at least one entry to index.
  if (allowed.empty()) return -1;
  return allowed[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(allowed.size())))];
}

}  // namespace

bool AbilityOffers::IsAllowed(int index, const std::vector<int>& onOffer) {
  // Guards the limit table below, which is indexed without a check of its own.
  if (index < 0 || index >= GP_Datas::kAbilities) return false;
  // Counts copies, not just presence: ability 7 held three times and once on offer makes 4, still
  // below its limit of 5.
  const int held =
      GP_Datas::GetNumberAbility(index) + static_cast<int>(std::count(onOffer.begin(), onOffer.end(), index));
  if (held >= GP_Datas::limitOfAbilities[static_cast<std::size_t>(index)]) return false;
  switch (index) {
    case kAbilityThreeLevels: return Astrapod::Gameplay::RunShip::Level() <= kHighestLevelForThreeLevels;
    case kAbilityOverdrive:
    case kAbilityTwoOverdrives: return Tech_Datas::GetTechStatPoints(kOverdriveTechStat) > 0;
    case kAbilityOnePoint:
    case kAbilityTwoPoints:
      // Both conditions must hold, as held abilities can bring the cap to 10 before the lab
      // reaches its highest level.
      return Tech_Datas::GetTechLabLevel() < Tech_Datas::MAX_LV_TECHLAB &&
             Player_Get_Datas::GetMaxPowerUpPoints() < kTopLevelCap;
    default: return true;
  }
}

int AbilityOffers::GetModeAbilityIndex(int /*count*/, const std::vector<int>& onOffer) { return Choose(onOffer, {}); }

int AbilityOffers::GetDropAbilityIndex(int count) {
  std::vector<int>& dropped = Slots().dropped;
  // Cuts off slots from `count` on, so a count of 0 starts the event afresh and a repeated count
  // draws that slot again. With {8, 20, 5} and a count of 1, only 8 is left out. Slots skipped
  // over are filled with -1, which matches no ability.
  dropped.resize(static_cast<std::size_t>(std::max(count, 0)), -1);
  const int index = Choose({}, dropped);
  // A failed draw is stored as -1 too, which keeps the slot numbers in step.
  dropped.push_back(index);
  return index;
}
