#pragma once
// One single-item offer cell of the shops: an icon, an amount, a cost (on the cost text and its
// plain twin), an optional bonus in its frame and stock label, a VIP-point label and a focus
// marker. It decides nothing: its buy button hands the cell to the owning board's onClick.
//
//   cell.SetInfomations(c, icon, "<sprite=0>2,250", "<sprite=1>30", [this](Shop_Cell& c) { OnClickBuy(c); });
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/ui/templates/PooledMarks.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Shop_Cell : public engine::Component {
 public:
  using Click = std::function<void(Shop_Cell&)>;
  static constexpr int kFocusPoolId = PooledMarks::kFocusRing;
  static constexpr int kVipTextPoolId = 90033;

  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  engine::Ref<engine::TextLabel> textValues;  // the amount
  engine::Ref<engine::TextLabel> textCost;
  engine::Ref<engine::TextLabel> textPrice;  // the cost's plain twin, when present
  engine::Ref<engine::TextLabel> textBonus;  // its parent object is the bonus frame
  engine::Ref<engine::TextLabel> textStock;
  engine::Ref<engine::TextLabel> textVipPoint;
  engine::Ref<engine::TextLabel> textFirstPurchaseValue;

  // ---- owned by the board ----
  bool isVideoBox = false;
  int indexCell = 0;
  int id = 0;
  Click onClick;

  // The cost alone (a price that arrived later).
  void SetInfomations(const std::string& strcost);
  // The fillers: id and click, the icon when one is given, the amount and the cost; the bonus
  // in its frame and the stock, each hidden when empty.
  void SetInfomations(int id, const engine::Sprite& iconSpr, const std::string& strvalues, const std::string& strcost,
                      Click onClick);
  void SetInfomations(int id, const engine::Sprite& iconSpr, const std::string& strvalues, const std::string& strcost,
                      const std::string& strbonus, Click onClick);
  void SetInfomations(int id, const engine::Sprite& iconSpr, const std::string& strvalues, const std::string& strcost,
                      const std::string& strbonus, const std::string& strstock, Click onClick);
  void SetStockCount(const std::string& strstock);
  // "+{points} {txt_vippoint}"; 0 clears the label.
  void SetVipPoint(int point);
  // The floating VIP-point text (pool 90033) over the VIP label.
  void CollectVip(int point);
  // The focus marker (pool 90014, taken the first time it shows).
  void SetFocus(bool focus);
  bool HasFocus() const;
  void OnPressedButtonBuy();

  // "+{points} {txt_vippoint}", empty for 0.
  static std::string VipPointText(int point);

 private:
  engine::Ref<engine::GameObject> fc;
};
