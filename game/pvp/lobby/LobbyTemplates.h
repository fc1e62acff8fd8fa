#pragma once
// The match lobby's template:
//   "Boards/Board_PVP"   the lobby with its three mode panels, the rank display (ten emblems,
//                        star groups of 3, 4 and 5), the play, mode, rewards and back buttons,
//                        its notices, the save choice, the rank rewards popup and the loading cover
// Call once before the home scene loads.
void RegisterPvPTemplates();
