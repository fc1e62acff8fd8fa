#pragma once
// The log-in gift board: the 30-day login calendar on its first tab, the idle time rewards on
// its second, and the reward cover both share. Its statics are Board_GiftLogin
// (game/records/login).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/daily/login_board/Tab_LogIn.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/shop/buyspeed/Popup_BuySpeed.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/Board.h"

class Board_GiftLoginView : public Board {
 public:
  // Calendar days whose list gets the premium box, and the ship-trial length of a trial day.
  static constexpr std::array<int, 5> premiumDays = {6, 11, 16, 23, 29};
  static constexpr double trialSeconds = 900;
  // The calendar's grid: four days a row, wide enough for a day's title ("Gift 30 days") at a
  // readable size, rows this far apart, a margin over the first.
  static constexpr int kDayColumns = 4;
  static constexpr float kDayColumnStep = 2.45f, kDayRowStep = 2.55f, kDayMargin = 0.25f;

  // ---- scene data: the calendar ----
  engine::Ref<engine::Transform> parentTabLogIn;  // the day cells, in rows of kDayColumns
  GridScroll calendarScroll;                      // the days' scrolling area
  engine::Ref<engine::BoxCollider2D> calendarContent;
  engine::Ref<engine::GameObject> bgObject1;
  engine::Ref<engine::GameObject> calendarList;
  engine::Ref<engine::GameObject> parentIAP;
  engine::Ref<engine::TextLabel> textPriceIAP;  // the bought row's price, "Opps!" until the store has one
  engine::Ref<engine::GameObject> parentNoIAP;
  engine::Ref<engine::TextLabel> textPremiumLabel;
  engine::Ref<engine::TextLabel> textTip2;
  engine::Ref<engine::GameObject> fxBuyVip;
  engine::Ref<Popup_PremiumDailyRewards> popupPremiumGift;  // a premium day's one-day trial
  // ---- the shared reward cover ----
  engine::Ref<engine::GameObject> coverRewards;
  engine::Ref<engine::Transform> listRewards;
  // ---- the time tab ----
  engine::Ref<engine::GameObject> timeList;
  engine::Ref<engine::Transform> parentTabGiftTimes;
  engine::Ref<engine::TextLabel> textTimer;
  engine::Ref<engine::TextLabel> textTimeMax;
  engine::Ref<engine::TextLabel> textCoinRate;
  engine::Ref<engine::TextLabel> textPriceXSpeed;
  engine::Ref<engine::TextLabel> textCollectX2;
  engine::Ref<engine::TextLabel> textCollectX2Premium;
  engine::Ref<engine::GameObject> x3Object;
  engine::Ref<engine::GameObject> btnCollect;
  engine::Ref<engine::SpriteRenderer> btnCollectRenderer;
  engine::Ref<engine::GameObject> btnCollectX2;
  engine::Ref<engine::GameObject> btnCollectX2Premium;
  engine::Ref<engine::GameObject> btnOpenPremium;
  engine::Ref<engine::GameObject> focusTabLogin;
  engine::Ref<engine::GameObject> focusTabTime;
  engine::Ref<Popup_BuySpeed> popupBuySpeed;
  // The rates' info popup: coins, drone experience and items per minute.
  engine::Ref<engine::GameObject> popupInfo;
  engine::Ref<engine::TextLabel> textInfoCoinRate;
  engine::Ref<engine::TextLabel> textInfoExpRate;
  engine::Ref<engine::TextLabel> textInfoItemRate;

  // ---- state ----
  int dayLogin = 0;
  bool isNoVideo = false;
  int currentTab = 0;
  int countGift = 0;
  int oldItemNumbers = 0;
  int itemSaveCount = 0;
  Board_GiftLogin::Accrual accrual;

  void OpenBoard() override;
  void CloseBoard() override;
  // The back key closes the popup shown last (a reward cover, the speed-up, the rates), then the board.
  void Escape() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnTab(int tab);
  void OnPressedButtonBack();
  void OnPressedButtonCollect(Tab_LogIn& cell) { OnCollect(cell); }
  void OnCollect(Tab_LogIn& cell);
  void OnPressedButtonBuyXGiftLogIn();
  void OnPurchased(bool success);
  void OnPressedButtonOpenPremium();
  void OnPressedButtonExitRewardCover();

  void SetRewards();
  void ResetGifts();
  void Collect(int tabIndex, int xCollect);
  void CheckIAPButtons();
  // The reward indexes a day's cell shows and grants: the bundle's own, then the premium box or
  // the ship trial of some days.
  static std::vector<int> DayRewards(int day);

  // ---- time tab ----
  void SetGifts();
  void CollectGifts(int multiple);
  void OnPressedButtonCollectGifts();
  void OnPressedButtonCollectGiftsX2();
  void OnPressedButtonCollectGiftsX2Premium();
  void OnPressedButtonXSpeed();
  void OnPressedButtonInfo();

  engine::Random random;

 private:
  RewardGrant& Grant();
  void DrawCell(Tab_LogIn& cell, int i);
  // The calendar's extent for its days, the days at its top, and a glide to the row of the last
  // collected day.
  void FitCalendar();
  void CollectFreeNow(Tab_LogIn& cell, int t);
  void EarlyCollect(Tab_LogIn& cell, int t);
  void ShowOrderMessage();
  void SettleCover(const CoverSettlement& settled);
  void TrialStep(int shipTrial);
  void WriteRateLabels();
  void SetTimeButtons(int coins);
  engine::Routine UpdateTextTimers();

  std::optional<RewardGrant> grant_;
};
