#pragma once
// The ship a ship sale's buyer chose, kept in the device store from the tap until the purchase is
// granted, so a purchase the store completes later (in the run after its popup closed, or at a
// start) still grants the ship that was paid for. One choice per product, under
// "SHIP_SALE_CHOSEN_" + the product as "ship:rank:level"; a later tap of the same product
// replaces it.
//
//   ShipSaleChoices::Keep(product, {id, rank, level});  // at the tap
//   ShipSaleChoices::GrantKept(product, &GrantChosen);   // the store completed it later
#include <optional>
#include <string>

namespace ShipSaleChoices {

inline constexpr const char* kKeyPrefix = "SHIP_SALE_CHOSEN_";

struct Choice {
  int ship = 0;
  int rank = 0;
  int level = 0;
};

std::string KeyOf(int product);
void Keep(int product, const Choice& chosen);
// The kept choice; none when nothing (or nothing readable) is kept.
std::optional<Choice> Kept(int product);
void Forget(int product);
// Grants the kept choice and forgets it, answering true; with none kept, logs it and answers
// false (the caller leaves the purchase owed).
bool GrantKept(int product, void (*grant)(int product, const Choice& chosen));

}  // namespace ShipSaleChoices
