#pragma once
// The upgrade boards' templates: "Boards/Board_Upgrades" (the tech lab).
void RegisterUpgradeTemplates();
