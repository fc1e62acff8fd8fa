#pragma once
// Registers the combo boards' templates, "Boards/Board_Combo" and "Boards/Board_MiniCombo":
// the scrolling page with the ship sale carousel, the supply buffet with its item choice popup,
// the free supplies, their reward covers and the tab timers; and the unlock-ship popup with the
// trial-sale offer check that board templates carry (PackTrialCheck).
void RegisterComboTemplates();
