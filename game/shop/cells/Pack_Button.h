#pragma once
// One bundle offer cell of the gift shop, the weekly sales and the older supply-gift popup: the
// bundle as a row of reward cells (gems before coins when it has both), a name, a price with
// an optional crossed-out price (the price's first child), a status label and a VIP-point
// label. It decides nothing: its buy button hands (idPack, idProduct) to the owning board.
//
//   button.SetInfo(3, 14, pack, name, price, "", [this](int pack, int product) { Buy(pack, product); }, {}, pack.multipleBonus);
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine
class Shop_Pack;

class Pack_Button : public engine::Component {
 public:
  using Callback = std::function<void(int idPack, int idProduct)>;
  // The gift shop's beginner pack, whose cell carries more fixed reward cells.
  static constexpr int kBeginnerPack = 102;

  // ---- scene data ----
  engine::Ref<engine::GameObject> parentRewards;  // one Box_Rewards child per cell
  engine::Ref<engine::TextLabel> textName, textPrice, textVipPoint, textStatus;
  engine::Ref<engine::SpriteRenderer> borderRenderer;  // optional, sized to the cells shown
  bool isSetPosition = true;

  // ---- owned by the board ----
  Callback callback;
  int idPack = 0;
  int idProduct = -1;  // the store position, -1 for an offer without a product
  float multi = 0;

  // Fills the cell; `itemRndSpr` (may be empty) stands for the start items, on frame 0.
  void SetInfo(int idPack, int idProduct, const Shop_Pack& pack, const std::string& name, const std::string& price,
               const std::string& status, Callback callback, const engine::Sprite& itemRndSpr, float multi);
  // An empty price keeps the price shown; an empty crossed-out price hides it and centres the price.
  void SetPrice(const std::string& price, const std::string& priceFake);
  // "+{points} {txt_vippoint}"; 0 clears the label.
  void SetVipPoint(int point);
  void OnPressedButtonBuy();
};
