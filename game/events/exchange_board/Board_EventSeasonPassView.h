#pragma once
// The event-coin exchange board: the 20 exchange rows with their prices and stocks left, the
// event-coin balance, the time left, the double or combo mark, the exchange popup, the reward
// cover, the information popup, the buy-more popup with the three event-coin packs (opened by
// itself once per board from the event's seventh day on) and the combo, bought through the
// store. Its state is Board_EventSeasonPass (game/records/timed_events); the map opens it over itself.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/exchange_board/Popup_Exchange.h"
#include "game/events/exchange_board/TabEventPass.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/boards/Board.h"
#include "game/ui/layout/Align.h"
#include "game/ui/screen/UIObjectAnchors.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class Board_EventSeasonPassView : public Board {
 public:
  static constexpr std::array<int, 3> iapValues = {900, 3000, 5000};
  // Store positions of the three packs and of the combo, in this order.
  static constexpr std::array<int, 4> listIdPurchase = {49, 50, 51, 61};
  static constexpr int kComboSlot = 3;
  static constexpr float kBoundWidth = 14.4f;
  static constexpr float kMaskUnit = 2.56f;  // a sprite mask's height at scale 1
  static constexpr float kMaskInset = 0.2f;  // the mask is this much shorter than the panel

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textCoinEvent, textTimeEvent, textTimeDouble, textXEvent;
  engine::Ref<engine::GameObject> objectDouble, buttonBuyCombo, parentTabs, parentRewards, coverRewards;
  engine::Ref<Popup_Exchange> popupExchange;
  engine::Ref<Popup_Notices> popupInfo, popupBuyEventCoins;
  // The list: its rows laid out by `align`, dragged in `scrollView` (visible box `boxBound`,
  // the rows' extent `boxContent`, both carried by the view port `parentView`), drawn on
  // `panel` inside `spriteMask`, from `pointPanelTop` down to the bottom screen anchor, or to
  // `pointPanelBot` once the combo is bought and its panel `panelIAP` is gone.
  engine::Ref<Align> align;
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<engine::BoxCollider2D> boxBound, boxContent;
  engine::Ref<engine::Transform> parentView, spriteMask, pointPanelTop, pointPanelBot;
  engine::Ref<engine::SpriteRenderer> panel;
  engine::Ref<engine::GameObject> panelIAP;
  engine::Ref<Morvix::UIObjectAnchors> pointTopAnchors, pointBotAnchors;
  std::array<engine::Ref<engine::Transform>, 3> allPackPoints;  // where a bought pack's coins fly from
  engine::Ref<engine::Transform> cointPoint;                    // the balance they fly to
  bool isAutoPop = false;                                       // the buy-more popup opened by itself already

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnClick(int row);
  void OnBuy(int row, int count);
  void OnPressedButtonBack();
  void OnPressedButtonExitRewardCover();
  void OnPressedButtonInfo();
  void OnPressedButtonBuyMoreEventCoins();
  // Buys a pack (slots 0 to 2) or the combo (slot 3) through the store.
  void OnPressedButtonBuy(int slot);
  // A purchase of this board succeeded: the pack's event coins, or the combo.
  void OnPurchased(int slot);
  // Every 0.2 s while the board shows: the event's time left and the double or combo mark.
  void UpdateTimes();
  // Fits the list between its top point and its bottom (see `align` above).
  void SetAlignPanel();

 private:
  void ShowRows();
  void ShowBalance();
  // The visible box from `top` down `height`, the rows' extent and the view port at its top.
  void UpdateBounds(float top, float height);

  std::vector<engine::Ref<TabEventPass>> tabs_;
  bool initialized_ = false;
};
