#pragma once
// The booster purchase popup of the stage entry board: one booster or three for gems, or one
// for a rewarded video (then the free button rests three seconds). It refreshes its buttons on
// every GRUpdate, shown or not, and runs the opener's exit when it closes.
#include <functional>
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
  static constexpr int addNumber2 = 3;
  static constexpr int kRestSeconds = 3;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, textInfo, textNumber, textCost, textCost2, textCostFree, textLabelCost, textLabelCost2,
      textLabelCostFree;
  engine::Ref<engine::SpriteRenderer> boxNumberRenderer, iconItemRenderer, iconBtnBuyRenderer, iconBtnBuyRenderer2,
      iconBtnBuyRendererFree;
  std::vector<engine::Sprite> listIconSprites;
  engine::Ref<engine::GameObject> btnFree, btnBuy2;

  int itemIndex = 0;
  int number = 0;
  bool isVideoReady = false;
  bool waiting = false;

  // Fills the popup for booster `index` and shows it; `exit` runs when it closes.
  void SetPopup(int index, std::function<void()> exit);
  void Refresh();
  void OnPressedButtonBuyItems(int count);
  void OnPressedButtonFreeItems();
  void OnPressedButtonExit();
  static std::string GetStringItemInfo(int index);

  void Awake() override;

 private:
  void ShowNumber();
  std::string FreeLabel() const;
  engine::Routine IECounter(int time);
  std::function<void()> exit_;
};
