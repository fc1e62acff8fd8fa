/*
 * Runs each tab as a two-phase clock in the device store: a started flag tells which phase holds,
 * and each phase has its own stamp to measure from. IsOpenTabCombo is both the question and the
 * step that moves the clock on, so asking can write. Restarts go through ResetPack, which sets the
 * level and offers to -1, ready for a new draw. Supply purchase counts stay in run state, one for
 * each board.
 */
#include "game/packs/combo_tabs/ComboTabs.h"

#include <string>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/packs/combo_tabs/BuffetSlots.h"

namespace {

// The stamp families have no hyphen before the tab; the other families have one.
std::string OpenStamp(int t) { return "TabComboTimeCheckOff" + std::to_string(t); }
std::string ClosedStamp(int t) { return "TabComboTimeCheckStart" + std::to_string(t); }
std::string StartedKey(int t) { return "IsComboStarted-" + std::to_string(t); }
std::string LevelKey(int t) { return "TabComboIndex-" + std::to_string(t); }
std::string OfferKey(const char* family, int t, int k) { return family + std::to_string(t) + "-" + std::to_string(k); }

std::array<int, ComboTabs::kOffers> ReadOffers(const char* family, int t) {
  std::array<int, ComboTabs::kOffers> ids{};
  for (int k = 0; k < ComboTabs::kOffers; ++k) ids[k] = PlayerPreferences::GetInt(OfferKey(family, t, k), -1);
  return ids;
}

// Writes all kOffers keys, so a shorter list leaves no id of an earlier draw behind: {20003}
// stores 20003, -1, -1, and an empty list clears the tab.
void WriteOffers(const char* family, int t, const std::vector<int>& listIds) {
  for (int k = 0; k < ComboTabs::kOffers; ++k) {
    PlayerPreferences::SetInt(OfferKey(family, t, k), k < static_cast<int>(listIds.size()) ? listIds[k] : -1);
  }
}

constexpr const char* kShips = "ShipIndexCombo-";
constexpr const char* kDrones = "DroneIndexCombo-";

struct SupplyPurchases {
  std::array<int, 2> byBoard{};  // by ComboBoardKind
};

int& SupplyPurchasesOf(ComboBoardKind board) {
  return foundation::RunState<SupplyPurchases>().byBoard[board == ComboBoardKind::Main ? 0 : 1];
}

}  // namespace

bool ComboTabs::IsOpenTabCombo(int t, ComboBoardKind clockOf) {
  const double open = allTimeCheckOff.at(t), closed = allTimeCheckStart.at(t);
  if (IsComboStarted(t)) {
    // For tab 1 (432000 open, 86400 closed), 431999 s is still open, 432000 to 518400 s ends the
    // phase, and more than that restarts the tab. A negative e counts as open.
    const double e = MyLibrary::GetTotalSecondsTravelTime(OpenStamp(t));
    if (e < open) return true;
    if (e <= open + closed) {
      SetComboStarted(t, false);
      // The closed time counts from when the end is noticed, not from when it fell due: tab 1
      // first checked at 500000 s stays closed for another 86400 s.
      MyLibrary::UpdateSystemTimeSaved(ClosedStamp(t));
      return false;
    }
    ResetPack(t, clockOf);  // away through the whole closed time
    return true;
  }
  // A closed stamp that lies ahead (the clock set back) keeps the tab closed; only one never
  // written restarts it.
  const bool stamped = MyLibrary::ReadSavedMoment(ClosedStamp(t)).has_value();
  if (!stamped || MyLibrary::GetTotalSecondsTravelTime(ClosedStamp(t)) >= closed) {
    ResetPack(t, clockOf);
    return true;
  }
  return false;
}

double ComboTabs::SecondsLeftOpen(int t) {
  // Meaningful only while the tab is started, since the open stamp is not renewed until the next
  // restart.
  return allTimeCheckOff.at(t) - MyLibrary::GetTotalSecondsTravelTime(OpenStamp(t));
}

void ComboTabs::ResetPack(int t, ComboBoardKind clockOf) {
  if (t == 1) BuffetSlots::ResetFighter();
  if (t == 2) {
    SetCountPurchaseComboItems(clockOf, 0);
    BuffetSlots::ResetSupply(BuffetSlots::SupplyLevel());
  }
  WriteOffers(kShips, t, {});
  WriteOffers(kDrones, t, {});
  SetTabComboIndex(t, -1);
  SetComboStarted(t, true);
  // The open time starts now, so a tab that was long overdue still gets its full length.
  MyLibrary::UpdateSystemTimeSaved(OpenStamp(t));
}

bool ComboTabs::IsComboStarted(int t) { return PlayerPreferences::GetInt(StartedKey(t), 0) == 1; }
void ComboTabs::SetComboStarted(int t, bool isStarted) { PlayerPreferences::SetInt(StartedKey(t), isStarted ? 1 : 0); }
int ComboTabs::GetTabComboIndex(int t) { return PlayerPreferences::GetInt(LevelKey(t), -1); }
void ComboTabs::SetTabComboIndex(int t, int indexCombo) { PlayerPreferences::SetInt(LevelKey(t), indexCombo); }

std::array<int, ComboTabs::kOffers> ComboTabs::GetListSavedShipCombo(int t) { return ReadOffers(kShips, t); }
void ComboTabs::SetListSavedShipCombo(int t, const std::vector<int>& listIds) { WriteOffers(kShips, t, listIds); }
std::array<int, ComboTabs::kOffers> ComboTabs::GetListSavedDroneCombo(int t) { return ReadOffers(kDrones, t); }
void ComboTabs::SetListSavedDroneCombo(int t, const std::vector<int>& listIds) { WriteOffers(kDrones, t, listIds); }

int ComboTabs::CountPurchaseComboItems(ComboBoardKind board) { return SupplyPurchasesOf(board); }
void ComboTabs::SetCountPurchaseComboItems(ComboBoardKind board, int count) { SupplyPurchasesOf(board) = count; }

int ComboTabs::DrawComboLevel(int stageReached, engine::Random& random) {
  int levels = 1;
  for (int unlock : mapUnlocks) levels += stageReached >= unlock ? 1 : 0;
  // The upper end is excluded: stage 36 gives levels = 2, so the draw is 0 or 1.
  return random.Range(0, levels);
}

int ComboTabs::RandomIndex(engine::Random& random, int size) { return random.Range(0, size); }
