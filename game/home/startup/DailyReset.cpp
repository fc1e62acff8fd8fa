/*
 * Keeps a table of one function per step for the current run and calls them in the order of the
 * enum. Owners put their work into the table with Fill, and the first step is filled here when the
 * table is made. RunIfNewDay lets the table run only when the day check passes, while Run skips
 * that check. An empty entry is logged by name and the steps after it still run.
 */
#include "game/home/startup/DailyReset.h"

#include <array>
#include <string>

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr std::size_t kSteps = static_cast<std::size_t>(DailyReset::Step::Count);

// Indexed by the step's number, so the order must match the enum; a step added there needs its
// name at the same place here.
constexpr std::array<std::string_view, kSteps> kNames = {
    "FirstOpenGameCount",
    "LogInCount",
    "IsNewDayLogIn",
    "FisrtInit",
    "ResetVipFree",
    "ResetDailyQuest",
    "CheckOffer",
    "RenewChallange",
    "MapsFreeDaily",
    "WatchVideosResetDaily",
    "WatchVideosOldResetDaily",
    "ShopGemsDailyReset",
    "ShowDailyCount",
    "BigShopResetDaily",
    "BattlePassProDailyReset",
    "BattlePassPromoIAP",
    "WinnerBenefitsDailyReset",
    "TrialReset",
    "CountDailyReport",
    "GiftsDontShowToDay",
    "RanksAutoOpen",
};

struct DailySteps {
  std::array<std::function<void()>, kSteps> run;
  DailySteps() {
    run[0] = [] {
      // Raised before it is logged, so the event carries the count that includes today.
      Menu_Manager::SetFirstOpenGameCount(Menu_Manager::FirstOpenGameCount() + 1);
      GameAnalyser::LogEventDay1StageTarget(Menu_Manager::FirstOpenGameCount(), Stage_Datas::StageTarget());
    };
  }
};
DailySteps& Steps() { return foundation::RunState<DailySteps>(); }

}  // namespace

std::string_view DailyReset::Name(Step step) { return kNames[static_cast<std::size_t>(step)]; }

// Takes real steps only: Count is the size of the table and would index past its end.
void DailyReset::Fill(Step step, std::function<void()> run) {
  Steps().run[static_cast<std::size_t>(step)] = std::move(run);
}

std::vector<DailyReset::Step> DailyReset::Unfilled() {
  std::vector<Step> unfilled;
  for (std::size_t i = 0; i < kSteps; ++i)
    if (!Steps().run[i]) unfilled.push_back(static_cast<Step>(i));
  return unfilled;
}

bool DailyReset::RunIfNewDay() {
  if (!MyLibrary::IsNewDayLocalTime(kLogInDaysKey)) return false;
  Run();
  return true;
}

void DailyReset::Run() {
  using Morvix::Utility::Debug;
  for (std::size_t i = 0; i < kSteps; ++i) {
    // An empty std::function throws when called, so it is tested first.
    if (const std::function<void()>& step = Steps().run[i]) step();
    else Debug::Log("Daily reset: no owner for " + std::string(kNames[i]) + " yet");
  }
}
