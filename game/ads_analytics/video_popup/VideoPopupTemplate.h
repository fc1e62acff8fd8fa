#pragma once
// "Boards/Popup_Common/Popup_WatchVideos": the older supply-gift video popup with its three video
// packs, its premium tip and button, and its reward cover.
void RegisterVideoPopupTemplate();
