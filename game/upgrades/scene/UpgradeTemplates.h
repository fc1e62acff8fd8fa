#pragma once
// The upgrade boards' templates: "Boards/Board_Upgrades" (the tech lab), "Boards/Board_Drones"
// with its new-drone popup, "Boards/Board_Items" (the drop items), "Boards/Board_Droids" and
// the talent picker of the begin-play board.
void RegisterUpgradeTemplates();
