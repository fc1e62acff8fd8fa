#pragma once
// The arena's row templates, which the arena board and the match results add as they need:
//   "Boards/Popup_Common/ArenaRankItem"   a row of a room's list
//   "Boards/Popup_Common/Rank_Header"     a level's header in the prize list
//   "Boards/Popup_Common/Rank_Rewards"    a prize band's row in the prize list
void RegisterArenaRowTemplates();
