/*
 * Saves one ship choice per product as text in PlayerPreferences and reads it back for a later
 * grant. Keep writes the three numbers, Kept parses and checks them, and GrantKept joins Kept, the
 * caller's grant function and Forget.
 */
#include "game/packs/combo_packs/ShipSaleChoices.h"

#include <cstdio>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace ShipSaleChoices {

std::string KeyOf(int product) { return kKeyPrefix + std::to_string(product); }

void Keep(int product, const Choice& chosen) {
  PlayerPreferences::SetString(KeyOf(product), std::to_string(chosen.ship) + ":" + std::to_string(chosen.rank) + ":" +
                                                   std::to_string(chosen.level));
}

std::optional<Choice> Kept(int product) {
  const std::string text = PlayerPreferences::GetString(KeyOf(product), "");
  Choice chosen;
  char rest = 0;
  // The extra %c catches trailing text: "10007:3:60" converts 3 fields and passes, "10007:3:60x"
  // converts 4 and is refused, as is a ship id of 0 or less.
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &chosen.ship, &chosen.rank, &chosen.level, &rest) != 3 ||
      chosen.ship <= 0)
    return std::nullopt;
  return chosen;
}

void Forget(int product) { PlayerPreferences::DeleteKey(KeyOf(product)); }

bool GrantKept(int product, void (*grant)(int product, const Choice& chosen)) {
  const std::optional<Choice> chosen = Kept(product);
  if (!chosen) {
    Morvix::Utility::Debug::Log("Ship sale " + std::to_string(product) +
                                " was bought, but the ship chosen at its tap is not kept: left owed to the store");
    return false;
  }
  // Forgotten only once the grant has returned, so the choice stays stored while the grant runs.
  grant(product, *chosen);
  Forget(product);
  return true;
}

}  // namespace ShipSaleChoices
