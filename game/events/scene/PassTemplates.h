#pragma once
// The events' board templates: "Boards/Board_BattlePass", "Boards/Board_BattlePassPro",
// "Boards/Board_EventSeasonPass" and "Boards/Board_WinnerBenefits".
void RegisterBattlePassTemplate();
void RegisterBattlePassProTemplate();
void RegisterEventSeasonPassTemplate();
void RegisterWinnerBenefitsTemplate();
