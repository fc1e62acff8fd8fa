/*
 * Runs the winner-benefits event out of stored keys: IsOpen moves it between closed and running,
 * and the wait that CheckWait polls decides which of the two events comes next. A separate key,
 * KeyWinCoins, holds the moment the benefit clock runs out; a first choice of benefit and each
 * offer taken push it ahead through AddTimeCoins. StageBenefit reads the stored choice and
 * multiplier but not that clock, which has to be asked separately through IsAvailableWinCoinBonus.
 */
#include "game/records/timed_events/Board_WinnerBenefits.h"

#include <cmath>
#include <optional>
#include <string>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/records/timed_events/EventClock.h"
#include "game/stage_content/tables/Stage_Datas.h"

using W = Board_WinnerBenefits;

namespace {

struct WinnerStatics {
  BoardID backBoard = BoardID::BoardMaps;
  // Empty until something is assigned, and calling an empty std::function throws, so test it
  // before the call.
  std::function<void()> exitEvent;
};

constexpr std::string_view kStarted = "EVENT_WINNER_BENEFITS_STARTED";
using EventClock::kDay;
using EventClock::SecondsUntil;
using EventClock::Store;

// The number is the Offer value, so renumbering Offer would hand a stored count to another offer.
std::string StockKey(int offer) { return "STOCK_EXCHANGE_BENEFITS_" + std::to_string(offer); }

}  // namespace

// The position is what INDEX_BENEFIT stores and what valueBenefits runs parallel to, so a reorder
// changes the benefit players already chose. Each bundle holds exactly one kind, as StageBenefit
// takes only the first.
const std::array<Shop_Pack, 5>& W::allBenefits() {
  static const std::array<Shop_Pack, 5> benefits = {
      Shop_Pack::Of({{Shop_Pack::Gcoins, 1000}}),   Shop_Pack::Of({{Shop_Pack::Gems, 15}}),
      Shop_Pack::Of({{Shop_Pack::DroneExp, 1000}}), Shop_Pack::Of({{Shop_Pack::DroneCards, 1}}),
      Shop_Pack::Of({{Shop_Pack::PlayerCards, 1}}),
  };
  return benefits;
}

BoardID& W::backBoard() { return foundation::RunState<WinnerStatics>().backBoard; }
std::function<void()>& W::exitEvent() { return foundation::RunState<WinnerStatics>().exitEvent; }

// Rounding down comes before the comparison, so 4.4 becomes 4.0 and fails while 4.5 passes.
// Without a catalogue no ship counts.
bool W::IsRichPlayer() {
  const auto catalogue = Player_Get_Datas::listPlayers();
  for (const int id : Player_Get_Datas::GetListAllIdPlayerActived()) {
    const Player_Info* ship = catalogue ? catalogue->Find(id) : nullptr;
    if (ship && Player_Saved_Datas::IsPlayerUnlocked(id) && std::floor(ship->Star * 2) / 2 > 4) return true;
  }
  return false;
}

bool W::IsOpen() {
  // Comes first, so a shut gate also hides a running event and leaves its end unhandled until the
  // gate opens.
  if (Board_EventSeasonPass::IsFirstTimeEvent()) return false;
  if (IsEventStarted()) {
    if (EventClock::RunningSecondsLeft(W::keyStart, W::keyEnd, kRepairDays) > 0) return true;
    // KeyOpen still holds the opening time that has passed; left there, the next call would start
    // a new run at once.
    PlayerPreferences::SetString(KeyOpen, "OFF");
    SetComboStarted(false);
    Board_EventSeasonPass::SetTimeOpen();
    return false;
  }
  if (Stage_Datas::StageTarget() < mapUnlock) return false;
  const std::string opens = PlayerPreferences::GetString(KeyOpen, "OFF");
  if (opens == "OFF") return false;
  if (const std::optional<DateTime> at = ParseDateText(opens); at && SecondsUntil(*at) > 0) {
    Morvix::Utility::Debug::Log("----Notice---: Event winner benefits will be open after " +
                                std::to_string(static_cast<int>(SecondsUntil(*at) / 60)) + " minutes...");
    return false;
  }
  SetComboStarted(true);
  // The run counts from midnight: started at 15:00 on 10 March, it ends as 17 March begins, after
  // 6 days and 9 hours.
  EventClock::StoreRun(W::keyStart, W::keyEnd, kEventDays);
  return true;
}

bool W::IsEventStarted() { return PlayerPreferences::GetInt(kStarted, 0) == 1; }
void W::SetComboStarted(bool isStarted) { PlayerPreferences::SetInt(kStarted, isStarted ? 1 : 0); }

void W::SetTimeOpen() {
  Morvix::Utility::Debug::Log("----Notice---: Event winner benefits will be delay 1 week");
  // The event's length also serves as the wait, so changing kEventDays changes both.
  Store(KeyCheckTimer, DateTime::Now().AddSeconds(kEventDays * kDay));
  SetWaitActiveEvent(true);
}

bool W::IsWaitActiveEvent() { return PlayerPreferences::GetInt("IS_EVENT_WINNER_BENEFITS_WAITTING", 0) == 1; }
void W::SetWaitActiveEvent(bool value) {
  PlayerPreferences::SetInt("IS_EVENT_WINNER_BENEFITS_WAITTING", value ? 1 : 0);
}

void W::CheckWait() {
  if (!IsWaitActiveEvent()) return;
  const std::optional<DateTime> check = EventClock::Stored(KeyCheckTimer);
  if (!check) {
    Store(KeyOpen, DateTime::Now().AddSeconds(Board_EventSeasonPass::kOpenDelay));
  } else if (SecondsUntil(*check) < 0) {
    Board_EventSeasonPass::SetTimeOpen();
  } else {
    return;
  }
  // Without this the next poll would push the scheduled opening to 20 minutes ahead again, and it
  // would never come.
  SetWaitActiveEvent(false);
}

int W::IndexBenefit() { return PlayerPreferences::GetInt("INDEX_BENEFIT", -1); }
void W::SetIndexBenefit(int value) { PlayerPreferences::SetInt("INDEX_BENEFIT", value); }
int W::MultipleBenefit() { return PlayerPreferences::GetInt("MULTIPLE_BENEFIT", 1); }
void W::SetMultipleBenefit(int value) { PlayerPreferences::SetInt("MULTIPLE_BENEFIT", value); }

void W::SelectBenefit(int benefit) {
  if (benefit < 0) return;
  // Has to run before the store below, which replaces the -1 that marks a first choice.
  if (IndexBenefit() == -1) AddTimeCoins(kFirstChoiceSeconds);
  SetIndexBenefit(benefit);
}

bool W::IsAvailableWinCoinBonus() {
  const std::optional<DateTime> end = ParseDateText(PlayerPreferences::GetString(KeyWinCoins, "NONE"));
  return end && SecondsUntil(*end) > 0;
}

void W::AddTimeCoins(double seconds) {
  SetExpiryDateTime(seconds, KeyWinCoins);
  Morvix::Utility::Debug::Log("Add Time Coins:" + std::to_string(seconds));
}

// Adds up instead of replacing: with 10 minutes left, 900 seconds make 25. A lapsed or missing
// time counts from now.
void W::SetExpiryDateTime(double seconds, std::string_view key) {
  const std::optional<DateTime> held = ParseDateText(PlayerPreferences::GetString(key, ""));
  const DateTime from = held && SecondsUntil(*held) > 0 ? *held : DateTime::Now();
  Store(key, from.AddSeconds(seconds));
}

Shop_Pack W::StageBenefit(int stageCoins, int stageDroneExp) {
  const int benefit = IndexBenefit();
  if (benefit < 0 || benefit >= static_cast<int>(allBenefits().size())) return {};
  const int m = MultipleBenefit();
  // valueBenefits is a percentage here: 500 stage coins at 200 with multiplier 3 give 500 * 200 *
  // 3 / 100 = 3000. A stage without coins falls through to the fixed bundle, 1000 times the
  // multiplier.
  if (benefit == 0 && stageCoins >= 1)
    return Shop_Pack::Of({{Shop_Pack::Gcoins, stageCoins * valueBenefits[0] * m / 100}});
  if (benefit == 2 && stageDroneExp > 0)
    return Shop_Pack::Of({{Shop_Pack::DroneExp, stageDroneExp * valueBenefits[2] * m / 100}});
  const Shop_Pack& bundle = allBenefits()[static_cast<std::size_t>(benefit)];
  const int index = Shop_Pack::GetListIndexRewards(bundle).front();
  return Shop_Pack::Of({{static_cast<Shop_Pack::Index>(index), Shop_Pack::GetValueByIndex(bundle, index) * m}});
}

int W::GetBenefitsStock(int offer) { return PlayerPreferences::GetInt(StockKey(offer), 0); }
void W::SetBenefitsStock(int offer, int count) { PlayerPreferences::SetInt(StockKey(offer), count); }
// The stored number counts uses, not units left, so a missing key means a full stock. The offer
// indexes MaxStocks unchecked and must be 0 to 2.
int W::RemainingStock(int offer) { return MaxStocks[static_cast<std::size_t>(offer)] - GetBenefitsStock(offer); }

void W::DailyReset() {
  for (int offer = 0; offer < static_cast<int>(MaxStocks.size()); ++offer) SetBenefitsStock(offer, 0);
}

// The stock is the only condition here; readiness and payment are the caller's part.
bool W::TakeOffer(Offer offer) {
  if (RemainingStock(offer) <= 0) return false;
  SetBenefitsStock(offer, GetBenefitsStock(offer) + 1);
  MyLibrary::UpdateSystemTimeSaved(kOfferStamps[static_cast<std::size_t>(offer)]);
  AddTimeCoins(timeValues[static_cast<std::size_t>(offer)]);
  return true;
}

bool W::IsOfferReady(Offer offer) {
  const std::string_view stamp = kOfferStamps[static_cast<std::size_t>(offer)];
  const double elapsed = MyLibrary::GetTotalSecondsTravelTime(stamp);
  // A stamp ahead of the clock, as after the device time was set back, gives a negative elapsed
  // time; storing now lets the next check pass. Exactly -1 counts as ready as well.
  if (elapsed == -1 || elapsed >= 0) return true;
  MyLibrary::UpdateSystemTimeSaved(stamp);
  return false;
}

W::GemOffer W::BuyTimeWithGems() {
  // Both refusals come before the charge, since TakeOffer's result is ignored and a refusal there
  // would cost gems for no time.
  if (!IsOfferReady(Gems) || RemainingStock(Gems) <= 0) return GemOffer::NotReady;
  if (GameDatas::Gems() < priceOfCoins) return GemOffer::NotEnoughGems;
  GameDatas::SetGems(GameDatas::Gems() - priceOfCoins);
  TakeOffer(Gems);
  return GemOffer::Added;
}
