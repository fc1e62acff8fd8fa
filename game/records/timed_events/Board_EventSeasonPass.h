#pragma once
// The event-coin exchange event: a 14-day event on the device clock in which stage event coins
// buy the rewards of a 20-row exchange, each row with its stock per event. A weekend period
// doubles the stage coins, the combo (bought once) triples them and lengthens the running event
// by 3 days. When the event ends its coins and stocks are wiped and the winner-benefits event's
// one-week wait begins. Every state is a device-store key read on each use, so the map, the
// results board and the winner-benefits event call these without the board being loaded.
#include <array>
#include <functional>
#include <string_view>

#include "game/foundation/time/DateTime.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/boards/BoardID.h"

class Board_EventSeasonPass {
 public:
  // One exchange row: a bundle with one reward kind (its amount is the card class of drone and
  // ship cards, else 1), the units per exchange, the event-coin price and the stock per event.
  struct EventRewards {
    EventRewards(Shop_Pack pack, int number, int price, int stock)
        : pack(pack), number(number), price(price), stock(stock) {}
    Shop_Pack pack;
    int number;
    int price;
    int stock;
  };

  static constexpr int kRows = 20;
  static constexpr int mapUnlock = 1900;  // the stage target from which a never-started event opens
  static constexpr int kEventDays = 14;
  static constexpr int kComboDays = 3;
  static constexpr double kOpenDelay = 20 * 60;       // from SetTimeOpen to the next event
  static constexpr double kBuyMoreAfter = 7 * 86400;  // the board offers more coins by itself from then on
  static constexpr std::string_view KeyStart = "TIME_EVENT_STARTED";
  static constexpr std::string_view KeyEnd = "TIME_EVENT_ENDED";
  static constexpr std::string_view KeyToOpen = "TIME_EVENT_OPEN";
  static constexpr std::string_view KeyDoubleEnd = "TIME_EVENT_DOUBLE_ENDED";

  static const std::array<EventRewards, kRows>& eventRewards();
  // The board Back returns to (the map by default and after every close), and what runs after it.
  static BoardID& backBoard();
  static std::function<void()>& exitEvent();

  // The event's state machine: starts an event (once the stage target allows and no wait holds
  // it back) or ends it when its time is up, wiping its coins and stocks.
  static bool IsOpen();
  static bool IsEventStarted();
  // false also wipes the event-coin balance and every row's stock.
  static void SetComboStarted(bool isStarted);
  // The next event may open 20 minutes from now.
  static void SetTimeOpen();
  // Time left of the running event; zero without a stored end.
  static TimeSpan GetTimeRemain();
  // Seven days or more have passed since the stored event start (none stored: false).
  static bool IsBuyMoreDue();
  // The gate of both timed events: true while "IS_FIRST_TIME_EVENT" holds 0.
  static bool IsFirstTimeEvent();
  static void SetFirstTimeEvent(bool value);
  static bool IsBuyCombo();
  static void SetBuyCombo(bool value);
  // The combo bought: kept for all later events, and the running event lasts 3 days longer.
  static void GrantCombo();
  // Opens, keeps or closes the weekend double period; whether one runs.
  static bool IsDoubleTime();
  // A double period runs now (opens none).
  static bool IsDoubleCoinEvent();
  // Time left of the double period; zero without one.
  static TimeSpan DoubleTimeRemain();
  // The stage event coins' factor on a won stage: x3 with the combo, x2 in a double period.
  static int StageCoinsMultiple();
  static int GetStock(int row);
  static void SetStock(int row, int count);
  static int RemainingStock(int row);
};
