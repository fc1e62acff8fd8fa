#pragma once
// The campaign rankings' templates:
//   "Boards/Board_Ranks"               the rankings board with its join popup, notices, reward
//                                      table, season reward popup and loading cover
//   "Boards/Popup_Common/ItemRank"     a row of a room's list, added when the rows run out
// Call once before the home scene loads.
void RegisterRankTemplates();
