#pragma once
// The templates of the home hub, made in code with placeholder art: "Boards/Board_Home", the
// settings board "Boards/Board_Setting" (with the rename and avatar popups, also on their own
// as "Boards/Popup_Common/Popup_Rename" and "Boards/Popup_Common/Popup_ChangeAvatar"), the menu bar
// "Boards/Menu" (with the currency bar), the shared notice
// "Boards/Popup_Common/Popup_Notices", the clock-cheat notice
// "Boards/Popup_Common/Popup_CheatTime" and the balance-cheat notice
// "Boards/Popup_Common/Popup_CheatForceQuit".
void RegisterHomeTemplates();
