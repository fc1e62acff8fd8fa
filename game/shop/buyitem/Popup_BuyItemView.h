#pragma once
// The start-item purchase popup: one item or three for gems, or one free by rewarded video.
// The item panels open it through Popup_BuyItem::SetPopup when a slot has none left; the
// scene's shared popup is made from its template ("Boards/Popup_Common/Popup_BuyItem") on
// first use. The buttons refresh on every balance change; after a free item the free button
// waits three seconds of real time, counting down on its label.
// The same popup sells the begin-play board's ability chances (goods Chances, template
// "Boards/Popup_Common/Popup_BuyMoreChanceAbility", opened by Popup_BuyMoreChanceAbility):
// one for 90 gems or three for 150, no header, icon or count box, the balance shown instead.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Popup_BuyItemView : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_BuyItem";
  static constexpr const char* kChanceTemplate = "Boards/Popup_Common/Popup_BuyMoreChanceAbility";
  static constexpr float kFreeWaitSeconds = 3;
  enum class Goods { Items, Chances };
  // The chance popup's prices of one chance and of three.
  static constexpr int CostChances[2] = {90, 150};

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, textInfo, textNumber;
  engine::Ref<engine::TextLabel> textCost, textCost2, textCostFree;
  engine::Ref<engine::TextLabel> textLabelCost, textLabelCost2, textLabelCostFree;
  engine::Ref<engine::SpriteRenderer> boxNumberRenderer, iconItemRenderer;
  engine::Ref<engine::SpriteRenderer> iconBtnBuyRenderer, iconBtnBuyRenderer2, iconBtnBuyRendererFree;
  std::vector<engine::Sprite> listIconSprites;  // by item
  engine::Ref<engine::GameObject> btnFree, btnBuy2;
  engine::Ref<engine::TextLabel> textGems;  // the balance, on the chance popup
  Goods goods = Goods::Items;

  int itemIndex = 0;
  int number = 0;  // the item's count as shown
  int addNumber2 = 3;
  bool isVideoReady = false;
  bool waiting = false;

  // Fills the popup for item `item` and shows it; `exit` runs when it closes.
  void SetPopup(int item, std::function<void()> exit);
  void Refresh();
  // 1 buys one item, any other number three.
  void OnPressedButtonBuyItems(int buttonNumber);
  void OnPressedButtonFreeItems();
  void OnPressedButtonExit();

  // The scene's shared popup of `templatePath`, made on first use; nullptr without the template.
  static Popup_BuyItemView* Shared(const char* templatePath = kTemplate);

 protected:
  void Awake() override;

 private:
  void ShowNumber();
  int Cost(bool one) const;
  void StoreNumber(int units);
  void GrantFreeItem();
  engine::Routine IECounter(int seconds);

  std::function<void()> exit_;
  std::string freeLabel_;  // what SetPopup wrote on the free button
};
