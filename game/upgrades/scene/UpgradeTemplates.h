#pragma once
// The upgrade boards' templates: "Boards/Board_Upgrades" (the tech lab) and "Boards/Board_Drones".
void RegisterUpgradeTemplates();
