#pragma once
// Real-money pack purchases the store completes after their tap: one left pending then (completed
// later in the run or at a start) or owed by a run that ended before its grant. The popup that
// bought it grants it as at the tap while it is still open; with it closed or gone, the product's
// store grant pays the bundle by itself.
//
//   PackPurchases::Await(product, *this, [self, product] { if (self) self->OnPurchased(product, true); });
//   ...
//   if (!PackPurchases::GrantByOpenBuyer(product)) GrantClosed(product);
#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace PackPurchases {

// The buyer of a product, set at its tap; a later tap of the same product replaces it.
void Await(int product, engine::Component& buyer, std::function<void()> grant);
// Hands a completed purchase to its buyer while the buyer is alive and active, and answers true;
// false (forgetting the buyer) when it is closed or gone.
bool GrantByOpenBuyer(int product);

}  // namespace PackPurchases
