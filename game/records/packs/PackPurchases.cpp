/*
 * Maps each product to the view that bought it and the grant to run, so a purchase completed later
 * can still reach its popup.
 */
#include "game/records/packs/PackPurchases.h"

#include <map>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/foundation/debug/RunState.h"

namespace {

struct Buyer {
  engine::Ref<engine::Component> view;
  std::function<void()> grant;
};

struct Buyers {
  std::map<int, Buyer> byProduct;
};

}  // namespace

namespace PackPurchases {

void Await(int product, engine::Component& buyer, std::function<void()> grant) {
  foundation::RunState<Buyers>().byProduct[product] = {engine::Ref<engine::Component>(buyer), std::move(grant)};
}

bool GrantByOpenBuyer(int product) {
  auto& buyers = foundation::RunState<Buyers>().byProduct;
  const auto found = buyers.find(product);
  if (found == buyers.end()) return false;
  // A copy, so the callback stays alive even if the grant calls Await for the same product and
  // replaces the entry.
  const Buyer buyer = found->second;
  engine::Component* view = buyer.view.get();
  // An inactive parent also counts as closed.
  if (!view || !view->gameObject().activeInHierarchy()) {
    buyers.erase(found);
    return false;
  }
  if (buyer.grant) buyer.grant();
  return true;
}

}  // namespace PackPurchases
