#pragma once
// The events' board templates "Boards/Board_BattlePass", "Boards/Board_BattlePassPro",
// "Boards/Board_EventSeasonPass" and "Boards/Board_WinnerBenefits".
void RegisterEventsTemplates();

// Gives the daily reset the events' steps: the mission pass's new daily missions, the classic
// pass's count of automatic VIP-row offers and the winner benefits' clock-offer stocks.
void FillEventsDailySteps();

// Opens the passes' VIP rows for purchases the store still owed from an earlier run.
void FillEventsStoreGrants();
