#pragma once
// The arena board's template:
//   "Boards/Board_Arena"   the board with its level icons and lines, the unranked view, the
//                          room's list with its zone tabs, the summary cover, the play and
//                          navigation buttons, the season result popup, the rules and prizes
//                          popup, the medal shop, the loading cover, the notices and the
//                          profile popup
// Call once before the home scene loads.
void RegisterArenaTemplates();
