#pragma once
// The gift shop, as far as the offer cells reach it. Until the gift shop is built its slot
// exchange leaves every reward as it is.
class Shop_Gifts {
 public:
  // Special packs are products 11 to 13, weekly packs 14 to 18, daily packs 1 and 2 19 and 20.
  static constexpr int startIdProduct = 11;
  // A pack's reward (index and amount) after the gift shop's slot exchange for val1, val2.
  static void ChangeRewards(int& index, int& value, int val1, int val2, int idPack);
};
