#pragma once
// The buy-more-gems offer that the not-enough-gems notice carries: the combo (gems and coins)
// and one group of gem packs, those of the first special offer while it runs, else of the sale
// offer while a period runs, else one plain pack, with the first-purchase bonus and the special
// offer's countdown. Filled each time the notice shows; it closes the notice itself only when a
// purchase used up the special offer.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class Shop_Cell;

class Popup_BuyMoreGems : public engine::Component {
 public:
  static constexpr int valGemCombo = 2000;
  static constexpr int valCoinCombo = 68000;
  static constexpr int idCombo = 0;
  // Pack 0 the plain pack, 1 to 3 the first special offer's, 4 to 6 the sale offer's.
  static constexpr std::array<int, 7> allPackGemValues{9500, 1200, 3000, 5000, 2800, 8500, 12000};
  static constexpr std::array<int, 7> idGemPacks{4, 7, 8, 9, 39, 40, 41};

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textPriceCombo, textVipPointCombo, textValueGemCombo, textValueCoinCombo;
  std::vector<engine::Ref<engine::TextLabel>> allTextPackGemPrices, allTextPackGemVipPoints,
      allTextPackGemValues;                                // by pack
  std::vector<engine::Ref<Shop_Cell>> allCells;            // the combo, then packs 0 to 6
  std::vector<engine::Ref<engine::GameObject>> allGroups;  // first special, sale, plain
  engine::Ref<engine::GameObject> header, loadingObject;
  engine::Ref<engine::TextLabel> textTimePurchaseLimit, textCountOfferQuantity;
  std::vector<engine::Ref<engine::GameObject>> tagHotSales;

  int indexPack = -1;  // the pack of the purchase in progress

  void OnPressedButtonBuyCombo();
  void OnPressedButtonBuyPack(int pack);
  void OnPurchased(int idProduct, bool successed);
  void CheckFirstPurchaseBonus();

  void OnEnable() override;

 private:
  void Buy(int idProduct);
  void CloseHost();
  engine::Routine SetPrices();
  engine::Routine Countdown();
};
