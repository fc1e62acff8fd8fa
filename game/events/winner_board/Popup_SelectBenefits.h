#pragma once
// The benefit choice popup of the winner-benefits board: the five benefits with their amounts
// under the current multiplier, the selection with its info text, and the multiplier sold once
// for gems.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/ui/rewards/Box_Rewards.h"

class Popup_SelectBenefits : public engine::Component {
 public:
  // ---- scene data ----
  std::array<engine::Ref<Box_Rewards>, 5> parentSlots;
  engine::Ref<engine::GameObject> objectSelect, objectX10, popupNoGems;
  engine::Ref<engine::TextLabel> textInfo, textPriceX10, textGems, textBenCoins, textDroneExp;
  int price = 800;
  int mul = 3;
  int currentIndex = -1;
  std::function<void(int)> onSelectBennefit;

  // The first set-up also starts following the gem balance (GRUpdate) for its gem text.
  void OnEnable() override;
  void OnDestroy() override;
  void OnSetupBenefits();
  void OnGemsChanged();
  void OnPressedButtonSlot(int slot);
  void OnPressedButtonConfirm();
  void OnPressedButtonExit();
  void OnPressedButtonBuyX10();

  // A benefit's bundle in a cell, its count times the multiplier; cards show the random card.
  static void ShowBenefit(Box_Rewards& box, int benefit, int multiple);
  // A gem balance as "###,###,###".
  static std::string GemsText(int gems);

 private:
  void ShowSelection();

  bool listening_ = false;
};
