#pragma once
// The gem offers' shared rules, as every board that sells gem packs reads them: the
// first-purchase bonus that switches on and off on its stored timers (advanced only when
// IsFirstPurchase is read, so time passes while the game is closed), the paid flag, the
// settlement of a real-money gem purchase, the first special offer (30 days or two purchases,
// once in the game's life) and the sale offer (5-hour periods, at most one start a day, over
// for good after its first purchase), with their countdown texts.
//
//   const int gems = Board_ShopGems::SettleFirstPurchase(packGems);  // the store reported it bought
#include <array>
#include <string>

class Board_ShopGems {
 public:
  // The gem tab's fourteen cells: gems, the combo's coins, and the store products of every cell
  // but the free one (cell c uses entry c below 2 and c - 1 above).
  static constexpr std::array<int, 14> allValues{2000,  35,   850,  1800, 3650, 9500, 25000,
                                                 68999, 1200, 3000, 5000, 2800, 8500, 12000};
  static constexpr std::array<int, 14> allValuesCoins{68000};
  static constexpr std::array<int, 13> allIdPurchases{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41};
  static constexpr int kFreeCell = 1;
  static constexpr int MaxStockFreeGems = 9;
  static constexpr const char* keySysTime = "TimeFreeGems";

  static constexpr double timePurchaseLimit = 2592000.0;  // the first special offer's life
  static constexpr double timePurchaseLimit2 = 18000.0;   // one sale period
  static constexpr int maxStockOffer = 2;
  static constexpr int maxStockSale = 1;
  static constexpr double kDefaultTimeToStart = 108000;

  // Advances the bonus (on-period over or clock set back: off; off-period over: on) and answers
  // whether it is on and visible (5 launches or more, stage target above 14).
  static bool IsFirstPurchase();
  // Stores the inverse into "IsFirstPurchase".
  static void SetIsFirstPurchase(bool on);
  // "IS_PAID_GEMPACK": a real-money gem purchase has completed.
  static bool IsPaid();
  static void SetIsPaid(bool paid);
  // 1.5 for a paid player; for an unpaid one 2.0 on every third activation, else 1.5.
  static float FirstPurchaseAmount();
  // The on-period, cached once read ("TIME_RANDOME_RESET_SALE_GEMPACK", default the rule's).
  static double timeToReset();
  static void SetTimeToReset(double seconds);
  // The off-period ("TIME_RANDOM_START_FIRST_PURCHASE", default 108000), cached once read.
  static double timeToStart();
  static void SetTimeToStart(double seconds);
  // "COUNT_ACTIVE_FIRST_PURCHASE", default 1.
  static int countActiveFirstPurchase();
  static void SetCountActiveFirstPurchase(int count);
  // Until the coming Monday 00:00 when switched on a Thursday, Friday or Saturday, else 36 h.
  static float GetRandomLifeTimeSaleGemPacks();
  // Pays a real-money gem pack of `gems` base gems: the multiplier the offer showed, then the
  // paid flag; while the bonus is on it ends it (an off-period of 68 to 85 hours) and the gems
  // are multiplied. The gems to grant.
  static int SettleFirstPurchase(int gems);

  // The first special offer runs (a never-stamped start counts as running).
  static bool IsHasFirstOfferPacks();
  // The same, false before it ever started; no side effects.
  static bool IsCheckFirstOfferPacks();
  // A sale period runs (stamped, not bought, under 5 hours); no side effects.
  static bool IsCheckSaleOfferPacks();
  // The start checks the gem offers run before they show: the first one stamps the first
  // special offer's start; the sale one starts a period once a day.
  static bool StartFirstOfferPacks();
  static bool StartSaleOfferPacks();
  // The offer a compact gem offer shows, by the two start checks: 0 the first special offer,
  // 1 the sale offer, 2 neither (the plain packs).
  static int StartOfferGroup();
  // "IsHasSalePacks": the sale offer was started today.
  static bool IsHasSalePacks();
  static void SetIsHasSalePacks(bool started);
  // "CountPurchaseSpecialPacks", cached once read; only grows.
  static int CountPurchaseOfferPacks();
  static void SetCountPurchaseOfferPacks(int count);
  static int CountPurchaseOfferPacks2();
  static void SetCountPurchaseOfferPacks2(int count);
  // The first-purchase notice was shown in this run (the home board shows it once).
  static bool& IsShowFirstPurchase();
  // Set once the player has seen the gem offers; read by the currency bar.
  static bool& IsVisitShopGems();
  // The elapsed seconds the last bonus or free-gem check measured.
  static double& totalSecs();

  // ---- the free-gem cell ----
  // The store product of a cell; -1 for the free cell.
  static int ProductOf(int cell);
  // "FreeGemStocks": claims taken today.
  static int FreeGemStocks();
  static void SetFreeGemStocks(int stocks);
  // The cooldown between claims: 5 hours, 3 for a premium member.
  static double timeAds();
  // True while the gem tab is shown.
  static bool& isActived();
  // The free cell can be claimed from outside the tab: claims left, and the cooldown over or
  // (not a premium member) a rewarded video ready. Never re-stamps.
  static bool IsHasVideo();
  // The new day: the sale offer may start again, no claims taken, and the first claim free at
  // once ("TimeFreeGems" stamped the cooldown back).
  static void DailyReset();

  // "hh:mm:ss" left of the on-period; empty when it is over.
  static std::string FirstPurchaseCountdown();
  // Days, hours, minutes and seconds left of the special offer shown, zero parts left out.
  static std::string OfferCountdown();
  // Counts a purchase toward the special offer that runs (the first one while it runs, else the
  // sale, which one purchase ends); true when that used the offer up.
  static bool CountOfferPurchase();
  // The purchases left of the offer that runs, limit − count (below 0 when over-bought).
  static int RemainingOfferPurchases();
  // "{txt_specialpack_quantity}: {left}".
  static std::string RemainingPurchasesText(int left);

 private:
  static void SwitchOff(bool paid);
};
