#pragma once
// The shop's side of the store's start: the grants of the products the shop sells, for
// purchases the store hands over with no offer waiting (one completed after a pending
// answer, one owed from a killed run), then the store itself, once per run.
class ShopStore {
 public:
  static void Start();
};
