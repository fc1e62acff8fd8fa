/*
 * Reads and writes the buffets' slot choices straight through PlayerPreferences, where -1 is both
 * the default for a key never written and the value a reset stores. The supply level is held in
 * run state instead and starts at 0.
 */
#include "game/packs/combo_tabs/BuffetSlots.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace BuffetSlots {

namespace {

struct SupplyLevelState {
  int level = 0;
};

}  // namespace

std::string Key(Kind kind, int level, int slot) {
  const char* family = kind == Kind::Fighter ? "SLOT_SHIP_BUFFET_PACK_" : "SLOT_ITEMS_BUFFET_PACK_";
  return family + std::to_string(level) + "_" + std::to_string(slot);
}

int Get(Kind kind, int level, int slot) { return PlayerPreferences::GetInt(Key(kind, level, slot), -1); }
void Set(Kind kind, int level, int slot, int value) { PlayerPreferences::SetInt(Key(kind, level, slot), value); }

void ResetFighter() {
  for (int level = 0; level < kFighterLevels; ++level) {
    for (int slot = 0; slot < kFighterSlots; ++slot) Set(Kind::Fighter, level, slot, -1);
  }
}

void ResetSupply(int level) {
  for (int slot = 0; slot < kSupplySlots; ++slot) Set(Kind::Supply, level, slot, -1);
}

// Returned by reference so that callers assign through it; ComboTabs empties the slots of the
// level it holds.
int& SupplyLevel() { return foundation::RunState<SupplyLevelState>().level; }

}  // namespace BuffetSlots
