#pragma once
// The supply-gift spinner's template, "Boards/Popup_Common/Popup_SupplyGiftSpinner": six slot
// cards with their check and lock marks, the selection frame, the reward box with its Go
// button, the video and coin spin buttons, the timer and the exit button.
void RegisterSpinnerTemplate();
