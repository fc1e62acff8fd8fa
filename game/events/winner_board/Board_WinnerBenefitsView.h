#pragma once
// The winner-benefits board: the chosen benefit's cell (a cover while none is chosen), the
// benefit clock's time left, the event's dates, the three clock offers (a video, gems, a store
// pack) with their times, stocks and waits, the benefit choice popup, the premium offer and
// Back. Its state is Board_WinnerBenefits (game/records/timed_events); the map opens it over itself.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/winner_board/Popup_SelectBenefits.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/ui/boards/Board.h"
#include "game/ui/rewards/Box_Rewards.h"

class Board_WinnerBenefitsView : public Board {
 public:
  using W = Board_WinnerBenefits;

  // ---- scene data ----
  engine::Ref<Box_Rewards> boxCoins;
  engine::Ref<engine::GameObject> cover;
  engine::Ref<engine::TextLabel> textTimeEvent, textBenefitDuration, textFreeStocks, textTimeNextChanceGems,
      textTimeNextChanceIAP;
  std::array<engine::Ref<engine::TextLabel>, 3> allTextStockOfCoins, allTextTimeValuesOfCoins;
  engine::Ref<Popup_SelectBenefits> popupSelectBenefits;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonBack();
  void OnPressedButtonSelectBenefits();
  void OnPressedButtonOpenPremium();
  void OnPressedButtonBuyTimeCoinsWithVideo();
  void OnPressedButtonBuyTimeCoinsWithGems();
  void OnPressedButtonBuyTimeCoinsWithIAP();
  // Shows the choice and stores it (none for -1).
  void SelectBennefit(int benefit);
  // Every second while the board shows: the clock's time left and the offers' labels.
  void UpdateTimers();

  // An offer's time as the board shows it: 15 minutes read "15 " + the minutes' text.
  static std::string OfferTimeText(double seconds);

 private:
  void ShowEventDates();
  void ShowOffers();
  // A stamped offer's stock and wait labels: its price and stock while some is left, with the
  // wait until it is ready; the day's stock once used up.
  void ShowStampedOffer(W::Offer offer, const std::string& price, const engine::Ref<engine::TextLabel>& wait);

  bool activated_ = false;
};
