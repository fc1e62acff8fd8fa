#pragma once
// The energy shop (BoardShopEnergy), opened as a pop-up board over the board that ran short:
// 50 energy for 30 gems, 30 energy for a rewarded video once an hour (a cover and a countdown
// while it waits), and the premium offer, whose members need no energy.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Board_ShopEnergyView : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textValueBuyEnergy, textValueFreeEnergy, textCostBuyEnergy, textTimeAds;
  engine::Ref<engine::GameObject> coverAds;

  // The seconds since the last free video, as last measured; -1 never.
  double totalSecs = -1;

  void OnPressedButtonBack();
  void OnPressedButtonBuyEnergy();
  void OnPressedButtonFreeEnergy();
  void OnPressedButtonBuyPremiumPack();
  void Refresh();
  bool IsTimeAdsReady();

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;
  void OnEnable() override;

 private:
  engine::Routine AdsTimer();
};
