#pragma once
// The upgrade boards' templates: "Boards/Board_Upgrades" (the tech lab), "Boards/Board_Drones"
// and "Boards/Board_Items" (the drop items).
void RegisterUpgradeTemplates();
