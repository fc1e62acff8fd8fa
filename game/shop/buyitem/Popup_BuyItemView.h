#pragma once
// The start-item purchase popup: one item or three for gems, or one free by rewarded video.
// The item panels open it through Popup_BuyItem::SetPopup when a slot has none left; the
// scene's shared popup is made from its template ("Boards/Popup_Common/Popup_BuyItem") on
// first use. The buttons refresh on every balance change; after a free item the free button
// waits three seconds of real time, counting down on its label.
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
  static constexpr float kFreeWaitSeconds = 3;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, textInfo, textNumber;
  engine::Ref<engine::TextLabel> textCost, textCost2, textCostFree;
  engine::Ref<engine::TextLabel> textLabelCost, textLabelCost2, textLabelCostFree;
  engine::Ref<engine::SpriteRenderer> boxNumberRenderer, iconItemRenderer;
  engine::Ref<engine::SpriteRenderer> iconBtnBuyRenderer, iconBtnBuyRenderer2, iconBtnBuyRendererFree;
  std::vector<engine::Sprite> listIconSprites;  // by item
  engine::Ref<engine::GameObject> btnFree, btnBuy2;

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

  // The scene's shared popup, made from its template on first use; nullptr without one.
  static Popup_BuyItemView* Shared();

 protected:
  void Awake() override;

 private:
  void ShowNumber();
  void GrantFreeItem();
  engine::Routine IECounter(int seconds);

  std::function<void()> exit_;
  std::string freeLabel_;  // what SetPopup wrote on the free button
};
