#pragma once
// One bundle offer cell of the gift shop, the weekly sales and the supply-gift video popup: the
// bundle as a row of reward cells with a name, a price (with an optional crossed-out price), a
// status label and a VIP-point label. It decides nothing: its buy button hands the pack and
// product ids to the owning board's callback.
//
//   cell.SetInfo(0, 99999, Shop_Pack::PackDailyVideo()[0], name, price, "", [this](int p, int q) { OnBuy(p, q); },
//                itemRndSprite, 0);
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Shop_Pack;
namespace engine {
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace engine

class Pack_Button : public engine::Component {
 public:
  using Buy = std::function<void(int idPack, int idProduct)>;
  static constexpr int kBeginnerPack = 102;  // its cell carries more fixed cells: none are hidden

  // ---- scene data ----
  engine::Ref<engine::Transform> parentRewards;  // one reward cell (Box_Rewards) per child
  engine::Ref<engine::TextLabel> textName, textPrice, textVipPoint, textStatus;
  engine::Ref<engine::SpriteRenderer> borderRenderer;  // sized to the shown cells, when present
  bool isSetPosition = true;                           // the cell row is centred again

  // ---- owned by the board ----
  Buy callback;
  int idPack = 0;
  int idProduct = -1;  // the store product position, -1 for an offer without one
  float multi = 0;     // the bundle's bonus multiple, for the owner's crossed-out price

  // Fills the cell: texts, the bundle's cells (gems before coins; a product's rewards after the
  // gift shop's slot exchange; items with `itemRndSpr` when given), the border and the row.
  void SetInfo(int idPack, int idProduct, const Shop_Pack& pack, const std::string& name, const std::string& price,
               const std::string& status, Buy callback, const engine::Sprite& itemRndSpr, float multi);
  // The price, and the crossed-out price on the price text's first child (hidden when empty).
  void SetPrice(const std::string& price, const std::string& priceFake);
  // "+{points} {txt_vippoint}"; 0 clears the label.
  void SetVipPoint(int point);
  void OnPressedButtonBuy();

  // The bundle's reward indexes in cell order: gems before coins when it has both.
  static std::vector<int> CellIndexes(const Shop_Pack& pack);
};
