#pragma once
// Registers "Boards/Popup_Common/Pack_Weeks", the weekly sales popup (three pack cells, the
// sale's clock, the don't-show-today box, the exit button, the reward cover), and installs it
// as the opener the home scene's loader calls after a stage.
void RegisterWeekSalesTemplate();
