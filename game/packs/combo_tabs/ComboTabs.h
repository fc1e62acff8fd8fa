#pragma once
// The combo boards' three timed tabs, shared by the main and the mini board through the same
// device-store keys: each tab opens for a fixed time with a drawn combo level and up to three
// ships and drones, closes for a fixed time, then opens again with a new draw.
//
//   tab 0 ship sale       open 259200 s, closed 0 s
//   tab 1 fighter buffet  open 432000 s, closed 86400 s
//   tab 2 supply buffet   open 864000 s, closed 172800 s
//
//   if (ComboTabs::IsOpenTabCombo(2)) ...;  // runs tab 2's clock
#include <array>
#include <vector>

namespace engine {
class Random;
}

// The two combo boards. They share every stored key but each keeps its own supply purchase count.
enum class ComboBoardKind {
  Main,  // BoardCombo: its back button opens the home board
  Mini,  // BoardMiniCombo: its back button only closes it, then the opener's onExit runs
};

class ComboTabs {
 public:
  static constexpr int kTabs = 3;
  static constexpr int kOffers = 3;  // ships and drones a tab offers at most
  static constexpr std::array<double, kTabs> allTimeCheckOff = {259200, 432000, 864000};
  static constexpr std::array<double, kTabs> allTimeCheckStart = {0, 86400, 172800};
  // Stage reached that opens combo levels 1 and 2.
  static constexpr std::array<int, 2> mapUnlocks = {36, 61};

  // Runs tab t's clock: ends a phase that ran out, restarts a tab whose closed time is over
  // (or that the player stayed away from through both), and answers whether it is open. A
  // restart of tab 2 clears the purchase count of `clockOf`, the board whose clock ran.
  static bool IsOpenTabCombo(int t, ComboBoardKind clockOf = ComboBoardKind::Main);
  // Seconds left of tab t's open phase (may be 0 or less once over).
  static double SecondsLeftOpen(int t);

  static bool IsComboStarted(int t);
  static void SetComboStarted(int t, bool isStarted);
  static int GetTabComboIndex(int t);  // -1: not drawn this phase
  static void SetTabComboIndex(int t, int indexCombo);
  // Always three entries, -1 for none; a set list writes -1 beyond its end.
  static std::array<int, kOffers> GetListSavedShipCombo(int t);
  static void SetListSavedShipCombo(int t, const std::vector<int>& listIds);
  static std::array<int, kOffers> GetListSavedDroneCombo(int t);
  static void SetListSavedDroneCombo(int t, const std::vector<int>& listIds);

  // Supply buffets bought on `board` since the game started or since tab 2 last restarted on
  // its clock. In memory only: a restart, or the other board, offers the buffet again.
  static int CountPurchaseComboItems(ComboBoardKind board);
  static void SetCountPurchaseComboItems(ComboBoardKind board, int count);

  // A combo level for the stage reached: uniform over the levels it has opened.
  static int DrawComboLevel(int stageReached, engine::Random& random);
  // Removes entries at random positions until at most three remain; the order stays.
  template <class T>
  static void KeepThreeAtRandom(std::vector<T>& offers, engine::Random& random);

 private:
  static void ResetPack(int t, ComboBoardKind clockOf);
  static int RandomIndex(engine::Random& random, int size);
};

template <class T>
void ComboTabs::KeepThreeAtRandom(std::vector<T>& offers, engine::Random& random) {
  while (offers.size() > kOffers) offers.erase(offers.begin() + RandomIndex(random, static_cast<int>(offers.size())));
}
