#pragma once
// The two pass boards' templates, "Boards/Board_BattlePass" and "Boards/Board_BattlePassPro".
void RegisterBattlePassTemplate();
void RegisterBattlePassProTemplate();
