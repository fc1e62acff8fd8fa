#pragma once
// The winner-benefits board: the chosen benefit's cell (a cover while none is chosen), the
// benefit clock's time left, the three clock offers (a video, gems, a store pack) with their
// stocks and waits, the benefit choice popup and Back. Its state is Board_WinnerBenefits
// (game/events/timed); the map opens it over itself.
#include <array>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/winner_board/Popup_SelectBenefits.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/boards/Board.h"
#include "game/ui/rewards/Box_Rewards.h"

class Board_WinnerBenefitsView : public Board {
 public:
  // ---- scene data ----
  engine::Ref<Box_Rewards> boxCoins;
  engine::Ref<engine::GameObject> cover;
  engine::Ref<engine::TextLabel> textBenefitDuration, textFreeStocks;
  std::array<engine::Ref<engine::TextLabel>, 3> allTextStockOfCoins;
  engine::Ref<Popup_SelectBenefits> popupSelectBenefits;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonBack();
  void OnPressedButtonSelectBenefits();
  void OnPressedButtonBuyTimeCoinsWithVideo();
  void OnPressedButtonBuyTimeCoinsWithGems();
  void OnPressedButtonBuyTimeCoinsWithIAP();
  // Shows the choice and stores it (none for -1).
  void SelectBennefit(int benefit);
  // Every second while the board shows: the clock's time left and the offers' labels.
  void UpdateTimers();

 private:
  void ShowOffers();
};
