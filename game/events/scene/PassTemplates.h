#pragma once
// The events' board templates: "Boards/Board_BattlePass", "Boards/Board_BattlePassPro" and
// "Boards/Board_EventSeasonPass".
void RegisterBattlePassTemplate();
void RegisterBattlePassProTemplate();
void RegisterEventSeasonPassTemplate();
