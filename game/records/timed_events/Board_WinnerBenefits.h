#pragma once
// The winner-benefits event: a 7-day event on the device clock in which a chosen benefit
// (coins, gems, drone experience, drone or ship cards) is added after every won stage while
// the benefit clock runs. The clock fills by 15 minutes per video, 30 minutes for gems and
// 8 hours per pack, each offer with a daily stock; a multiplier bought once for gems
// multiplies the benefit. It takes turns with the event-coin event, whose end starts the
// one-week wait kept here. Every state is a device-store key read on each use.
#include <array>
#include <functional>
#include <string_view>

#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/boards/BoardID.h"

class Board_WinnerBenefits {
 public:
  // Gems from which a player counts as rich.
  static constexpr int richGems = 2500;
  static constexpr int mapUnlock = 19;  // the stage target from which a never-started event opens
  static constexpr int kEventDays = 7;
  static constexpr int kRepairDays = 14;    // a running event that lost its times runs again this long
  static constexpr int priceOfCoins = 100;  // gems of the gem offer
  static constexpr double kFirstChoiceSeconds = 900;
  // The clock offers: 0 a video, 1 gems, 2 a store pack.
  enum Offer { Video = 0, Gems = 1, Pack = 2 };
  static constexpr std::array<int, 3> MaxStocks = {3, 3, 1};
  static constexpr std::array<double, 3> timeValues = {900, 1800, 28800};
  static constexpr std::array<std::string_view, 3> kOfferStamps = {"TIME_FOR_FREE_ADS1", "TIME_FOR_BUY_WITH_GEMS1",
                                                                   "TIME_FOR_BUY_WITH_IAP1"};
  static constexpr int kPackProduct = 52;
  static constexpr std::array<int, 5> valueBenefits = {200, 15, 200, 1, 1};
  static constexpr std::string_view keyStart = "TIME_EVENT_WINNER_BENEFITS_STARTED";
  static constexpr std::string_view keyEnd = "TIME_EVENT_WINNER_BENEFITS_ENDED";
  static constexpr std::string_view KeyWinCoins = "KEY_WIN_COINS";
  static constexpr std::string_view KeyOpen = "TIME_EVENT_WINNER_BENEFITS_OPEN";
  static constexpr std::string_view KeyCheckTimer = "TIME_EVENT_WINNER_BENEFITS_CHECK_TIMER";

  // One bundle per benefit: 1,000 coins, 15 gems, 1,000 drone experience, 1 drone card, 1 ship card.
  static const std::array<Shop_Pack, 5>& allBenefits();
  static BoardID& backBoard();
  static std::function<void()>& exitEvent();

  // An unlocked active ship is rated above 4 stars (ratings cut down to a half star).
  static bool IsRichPlayer();

  // ---- the event ----
  // The state machine: closed behind the timed events' gate, starts when its opening time has
  // come, ends (scheduling the event-coin event) when its time is up.
  static bool IsOpen();
  static bool IsEventStarted();
  static void SetComboStarted(bool isStarted);
  // The one-week wait after an event-coin event.
  static void SetTimeOpen();
  static bool IsWaitActiveEvent();
  static void SetWaitActiveEvent(bool value);
  // The map's once-a-second look at the wait while this event is closed: with no check time,
  // this event opens 20 minutes from now; once the check time has passed, the event-coin event
  // is scheduled. Either way the wait ends; before the check time it goes on.
  static void CheckWait();

  // ---- the benefit and its clock ----
  static int IndexBenefit();
  static void SetIndexBenefit(int value);
  static int MultipleBenefit();
  static void SetMultipleBenefit(int value);
  // Stores the choice; the very first choice ever adds 15 minutes to the clock.
  static void SelectBenefit(int benefit);
  static bool IsAvailableWinCoinBonus();
  static void AddTimeCoins(double seconds);
  // From the key's time while it lies ahead, else from now.
  static void SetExpiryDateTime(double seconds, std::string_view key);
  // What a won stage adds while the clock runs: nothing without a chosen benefit.
  static Shop_Pack StageBenefit(int stageCoins, int stageDroneExp);

  // ---- the clock offers ----
  static int GetBenefitsStock(int offer);
  static void SetBenefitsStock(int offer, int count);
  static int RemainingStock(int offer);
  // Clears the three offers' daily stocks.
  static void DailyReset();
  // An offer's time added: its stock counts one more and its stamp is now; false (nothing
  // added) once its daily stock is used up.
  static bool TakeOffer(Offer offer);
  // Whether a stamped offer may be used now; a stamp ahead of the clock moves to now and the
  // offer waits this check.
  static bool IsOfferReady(Offer offer);
  enum class GemOffer { Added, NotReady, NotEnoughGems };
  // The gem offer: charges priceOfCoins gems, then adds its time.
  static GemOffer BuyTimeWithGems();
};
