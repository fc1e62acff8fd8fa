/*
 * Turns a box's bundle into random rewards in two separate steps. The first picks kinds from a
 * list of those the bundle holds, and the second gives a picked kind its amount by box number.
 * Both draw from the caller's generator, so a fixed seed and the same calls repeat the results.
 */
#include "game/daily/questrewards_board/KeyBoxDraws.h"

#include "game/records/shop/Board_ShopEnergy.h"

namespace KeyBoxDraws {

namespace {

using P = Shop_Pack;

// Both ends included.
int U(engine::Random& random, int low, int high) { return random.Range(low, high + 1); }

}  // namespace

std::vector<int> GetListIndexRandomRewards(const Shop_Pack& pack, int count, int typeBox, engine::Random& random) {
  std::vector<int> kinds;
  for (int index = 0; index < P::kRewardIndices; ++index) {
    if (P::GetValueByIndex(pack, index) <= 0) continue;
    kinds.push_back(index);
    // A second entry doubles the weight: with gems as the only other kind, the list has three
    // entries and drone experience comes up two times in three.
    if (index == P::DroneExp && typeBox == 0) kinds.push_back(index);
  }
  std::vector<int> drawn;
  // An empty bundle returns no draws whatever the count, since there is no index to pick.
  if (kinds.empty()) return drawn;
  for (int i = 0; i < count; ++i)
    drawn.push_back(kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size())))]);
  return drawn;
}

int Amount(int kind, int typeBox, int a, engine::Random& random) {
  const int t = typeBox;
  switch (kind) {
    case P::Gcoins: return 1000 * (t == 0 ? U(random, 3, 9) : t == 1 ? U(random, 10, 15) : U(random, 20, 40));
    case P::Gems:
      if (t == 1)
        return a == 1  ? 10 * U(random, 3, 6)
               : a > 1 ? Board_ShopEnergy::GetExchangeGemsFromEnergy(10 * U(random, 3, 5))
                       : a;
      if (t == 2) return a == 1 ? 20 * U(random, 10, 15) : a;
      return a;
    case P::Item0:
    case P::Item1:
    case P::Item2:
    case P::Item3: return t == 0 ? 1 : t == 1 ? U(random, 2, 4) : a;
    case P::Overdrive: return t == 0 ? a : t == 1 ? U(random, 2, 4) : U(random, 3, 5);
    case P::Energy: return t == 1 ? 10 * U(random, 3, 5) : a;
    case P::DeviceC: return t == 1 ? U(random, 1, 3) : a;
    case P::DeviceB: return t == 2 ? 1 : a;
    case P::DroneExp:
      return t == 0   ? 1000 * U(random, 5, 12)
             : t == 1 ? 20000 + 2000 * U(random, 0, 8)
                      : 45000 + 3000 * U(random, 0, 5);
    case P::DroneCards: return t == 1 ? U(random, 5, 8) : U(random, 10, 20);
    case P::PlayerCards: return t == 0 ? a : t == 1 ? U(random, 1, 3) : U(random, 3, 7);
    // Box 2 moves in steps of 2 from 35 to 55, so its amounts are odd.
    case P::WingCoins: return t == 0 ? U(random, 3, 8) : t == 1 ? U(random, 15, 28) : 35 + 2 * U(random, 0, 10);
    case P::VipPoint: return t == 0 ? 1 : t == 1 ? U(random, 2, 3) : 5;
    default: return a;
  }
}

}  // namespace KeyBoxDraws
