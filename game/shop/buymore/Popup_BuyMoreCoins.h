#pragma once
// The buy-more-coins offer that a notice's template carries: the three real-money coin packs
// of the coin tab (the largest double from tech lab level 8, in its big presentation), filled
// each time the host becomes active. A coin purchase sets neither the paid flag nor the
// first-purchase bonus.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Popup_BuyMoreCoins : public engine::Component {
 public:
  static constexpr std::array<int, 3> allValues{800000, 4000000, 12000000};
  static constexpr std::array<int, 3> allProducts{30, 31, 32};

  // ---- scene data ----
  std::vector<engine::Ref<engine::TextLabel>> allTextValues, allTextVipPoint, allTextPrices;
  engine::Ref<engine::GameObject> packMedium, packBig, loadingObject;

  // The coins a completed product grants at a tech lab level; 0 for a product that is not one
  // of the three packs.
  static int CoinsOf(int idProduct, int techLabLevel);

  void OnEnable() override;
  void OnPressedButtonBuy(int pack);
  void OnPurchased(int idProduct, bool successed);

 private:
  engine::Routine SetPrices();
};
