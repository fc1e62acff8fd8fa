/*
 * Links the events to the rest of the game by forwarding to their own code: board templates to be
 * registered, steps for the daily reset to run, and purchases still owed. No state is kept here.
 */
#include "game/events/scene/EventsTemplates.h"

#include "game/events/battlepass_board/PassVipRow.h"
#include "game/events/scene/PassTemplates.h"
#include "game/home/startup/DailyReset.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"

void FillEventsDailySteps() {
  DailyReset::Fill(DailyReset::Step::BattlePassProDailyReset, &Board_BattlePassPro::CheckDailyReset);
  // Wrapped in a lambda because the setter needs an argument, here the zero that restarts the
  // count.
  DailyReset::Fill(DailyReset::Step::BattlePassPromoIAP, [] { Board_BattlePass::SetDailyShowPromoIAP(0); });
  DailyReset::Fill(DailyReset::Step::WinnerBenefitsDailyReset, &Board_WinnerBenefits::DailyReset);
}

void RegisterEventsTemplates() {
  RegisterBattlePassTemplate();
  RegisterBattlePassProTemplate();
  RegisterEventSeasonPassTemplate();
  RegisterWinnerBenefitsTemplate();
}

void FillEventsStoreGrants() { PassVipRow::RegisterOwedPurchases(); }
