#pragma once
// Buying a pass's VIP row for the season: the store purchase of the pass's product, the row
// opened on success (also for a purchase the store still owed from an earlier run). The VIP
// rows are no catalogue positions and carry no VIP points, so no VIP level rises with them.
#include <functional>
#include <string>

namespace PassVipRow {

// Buys the product; bought(success) runs when the store answers (at once without a store).
void Buy(const std::string& productId, std::function<void(bool)> bought);
// Opens both passes' rows for purchases the store hands over without a board waiting.
void RegisterOwedPurchases();

}  // namespace PassVipRow
