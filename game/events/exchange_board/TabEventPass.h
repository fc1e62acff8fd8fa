#pragma once
// One row of the exchange board: its price, its reward, the stock left this event and the
// redeem button, greyed while the row cannot be exchanged.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/rewards/Box_Rewards.h"

class TabEventPass : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> tabBorder, btnIcon;
  engine::Ref<Box_Rewards> boxEventCoin, boxEventReward;
  engine::Ref<engine::TextLabel> textStock;
  std::function<void(int)> onClick;
  int row = 0;

  // Shows the row's price, reward, stock and redeem state as stored now.
  void Show();
  void OnPressedButtonRedeem();
};
