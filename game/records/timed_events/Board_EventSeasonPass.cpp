/*
 * Runs the life of a timed event from saved dates and flags: waiting for its opening time,
 * running, then switched off until a new opening time is stored. `IsOpen` drives these changes as
 * a side effect of being asked, and `IsDoubleTime` likewise starts and ends the double-coin
 * period. The combo purchase lengthens the event and raises the coin multiple, and the exchange
 * rows track their stock by row number.
 */
#include "game/records/timed_events/Board_EventSeasonPass.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/records/timed_events/EventClock.h"
#include "game/stage_content/tables/Stage_Datas.h"

using E = Board_EventSeasonPass;

namespace {

struct EventStatics {
  BoardID backBoard = BoardID::BoardMaps;
  // Empty until assigned; calling an empty `std::function` throws, so test it first.
  std::function<void()> exitEvent;
};

using EventClock::kDay;
using EventClock::SecondsUntil;
using EventClock::Store;
using EventClock::Stored;

// Sunday 0 to Saturday 6.
int DayOfWeek(DateTime moment) { return static_cast<int>((moment.DayNumber() + 1) % 7); }

Shop_Pack One(Shop_Pack::Index index, int amount) { return Shop_Pack::Of({{index, amount}}); }

}  // namespace

const std::array<E::EventRewards, E::kRows>& E::eventRewards() {
  using P = Shop_Pack;
  // A row's position is also its number in the saved stock key, so reordering or inserting rows
  // would attach saved counts to other rewards.
  static const std::array<EventRewards, kRows> rows = {
      EventRewards(One(P::Gcoins, 1), 1000, 10, 100),   EventRewards(One(P::DroneExp, 1), 1000, 10, 50),
      EventRewards(One(P::DroneCards, 1), 1, 25, 50),   EventRewards(One(P::DroneCards, 2), 1, 33, 50),
      EventRewards(One(P::DroneCards, 3), 1, 40, 50),   EventRewards(One(P::DroneCards, 4), 1, 48, 50),
      EventRewards(One(P::DroneCards, 5), 1, 55, 50),   EventRewards(One(P::DroneCards, 6), 1, 65, 50),
      EventRewards(One(P::DroneCards, 7), 1, 80, 50),   EventRewards(One(P::PlayerCards, 1), 1, 35, 50),
      EventRewards(One(P::PlayerCards, 2), 1, 43, 50),  EventRewards(One(P::PlayerCards, 3), 1, 50, 50),
      EventRewards(One(P::PlayerCards, 4), 1, 58, 50),  EventRewards(One(P::PlayerCards, 5), 1, 65, 50),
      EventRewards(One(P::PlayerCards, 6), 1, 75, 50),  EventRewards(One(P::PlayerCards, 7), 1, 90, 50),
      EventRewards(One(P::PlayerCards, 8), 1, 100, 50), EventRewards(One(P::DeviceC, 1), 1, 85, 35),
      EventRewards(One(P::DeviceB, 1), 1, 450, 15),     EventRewards(One(P::DeviceA, 1), 1, 2000, 5),
  };
  return rows;
}

BoardID& E::backBoard() { return foundation::RunState<EventStatics>().backBoard; }
std::function<void()>& E::exitEvent() { return foundation::RunState<EventStatics>().exitEvent; }

// More than a query: a call may start the event or close it for good until `SetTimeOpen` runs
// again.
bool E::IsOpen() {
  if (IsEventStarted()) {
    if (EventClock::RunningSecondsLeft(KeyStart, KeyEnd, kEventDays) > 0) return true;
    // The mark keeps the event shut. With the old opening time left in place, the next call would
    // find it already past and start a new run at once.
    PlayerPreferences::SetString(KeyToOpen, "OFF");
    SetComboStarted(false);
    Board_WinnerBenefits::SetTimeOpen();
    return false;
  }
  const std::string toOpen = PlayerPreferences::GetString(KeyToOpen, "");
  if (toOpen == "OFF") return false;
  if (Stage_Datas::StageTarget() < mapUnlock) return false;
  // Text that yields no date imposes no wait, so the event opens as soon as the stage gate above
  // is met.
  if (const std::optional<DateTime> opens = ParseDateText(toOpen); opens && SecondsUntil(*opens) > 0) return false;
  SetComboStarted(true);
  EventClock::StoreRun(KeyStart, KeyEnd, kEventDays);
  return true;
}

bool E::IsEventStarted() { return PlayerPreferences::GetInt("IsEventStarted", 0) == 1; }

void E::SetComboStarted(bool isStarted) {
  if (!isStarted) {
    // Ending the event wipes its coins and stock counts, so the next run begins from zero;
    // starting it leaves both untouched.
    GameDatas::SetCoinEvent1(0);
    for (int row = 0; row < kRows; ++row) SetStock(row, 0);
  }
  PlayerPreferences::SetInt("IsEventStarted", isStarted ? 1 : 0);
}

void E::SetTimeOpen() {
  Morvix::Utility::Debug::Log("----Notice---: Event collection will be open after 20 minutes...");
  // Writes over the "OFF" mark, which is what lets a finished event open again.
  Store(KeyToOpen, DateTime::Now().AddSeconds(kOpenDelay));
}

TimeSpan E::GetTimeRemain() {
  const std::optional<DateTime> end = Stored(KeyEnd);
  // Goes negative once the stored end has passed; zero means no end is stored.
  return end ? *end - DateTime::Now() : TimeSpan::zero();
}

bool E::IsBuyMoreDue() {
  const std::optional<DateTime> start = Stored(KeyStart);
  // Negating the seconds until the start gives the seconds since it.
  return start && -SecondsUntil(*start) >= kBuyMoreAfter;
}

bool E::IsFirstTimeEvent() { return PlayerPreferences::GetInt("IS_FIRST_TIME_EVENT", 0) == 0; }
// The flag is stored inverted, 1 for "no longer the first time", so a player with no saved value
// counts as new.
void E::SetFirstTimeEvent(bool value) { PlayerPreferences::SetInt("IS_FIRST_TIME_EVENT", value ? 0 : 1); }
bool E::IsBuyCombo() { return PlayerPreferences::GetInt("IS_BUY_EVENT_COMBO", 0) == 1; }
void E::SetBuyCombo(bool value) { PlayerPreferences::SetInt("IS_BUY_EVENT_COMBO", value ? 1 : 0); }

void E::GrantCombo() {
  SetBuyCombo(true);
  const std::optional<DateTime> end = Stored(KeyEnd);
  // The extra days are added to the stored end, not to the current time, so time still left is
  // kept. Without both a start and an end, just the purchase is recorded.
  if (Stored(KeyStart) && end) Store(KeyEnd, end->AddSeconds(kComboDays * kDay));
}

bool E::IsDoubleTime() {
  if (const std::optional<DateTime> periodEnd = Stored(KeyDoubleEnd)) {
    // A period already running counts on any weekday. A lapsed one is cleared and answers false,
    // so a new one can begin at the next call at the earliest.
    if (SecondsUntil(*periodEnd) > 0) return true;
    PlayerPreferences::SetString(KeyDoubleEnd, "");
    return false;
  }
  const int day = DayOfWeek(DateTime::Now());
  Morvix::Utility::Debug::Log("Day of Week:" + std::to_string(day));
  // A new period starts on Friday, Saturday or Sunday (5, 6, 0), and not for a player who owns the
  // combo.
  if ((day >= 1 && day <= 4) || IsBuyCombo()) return false;
  const std::optional<DateTime> end = Stored(KeyEnd);
  // With less than a day of the event left, the period takes the event's own end; otherwise, or
  // with no end stored, it lasts two days from now.
  if (end && SecondsUntil(*end) < kDay)
    PlayerPreferences::SetString(KeyDoubleEnd, PlayerPreferences::GetString(KeyEnd, ""));
  else Store(KeyDoubleEnd, DateTime::Now().AddSeconds(2 * kDay));
  return true;
}

// Reads the period without starting or clearing it, so it can be asked at any time, unlike
// `IsDoubleTime`.
bool E::IsDoubleCoinEvent() {
  const std::optional<DateTime> periodEnd = Stored(KeyDoubleEnd);
  return periodEnd && SecondsUntil(*periodEnd) > 0;
}

TimeSpan E::DoubleTimeRemain() {
  const std::optional<DateTime> periodEnd = Stored(KeyDoubleEnd);
  return periodEnd && SecondsUntil(*periodEnd) > 0 ? *periodEnd - DateTime::Now() : TimeSpan::zero();
}

// The two bonuses multiply: 1 with neither, 2 in a double period, 3 with the combo and 6 with
// both.
int E::StageCoinsMultiple() { return (IsBuyCombo() ? 3 : 1) * (IsDoubleCoinEvent() ? 2 : 1); }

// Counts what has been used up, not what is left; `RemainingStock` subtracts it from the row's
// stock.
int E::GetStock(int row) { return PlayerPreferences::GetInt("STOCK_EXCHANGE_EVENT1_" + std::to_string(row), 0); }
void E::SetStock(int row, int count) {
  PlayerPreferences::SetInt("STOCK_EXCHANGE_EVENT1_" + std::to_string(row), count);
}

int E::RemainingStock(int row) {
  if (row < 0 || row >= kRows) return 0;
  // Floors at 0, so a saved count above the row's stock never shows as a negative remainder.
  return std::max(0, eventRewards()[static_cast<std::size_t>(row)].stock - GetStock(row));
}
