#pragma once
// The templates of the backend's boards:
//   "Boards/Board_UserProfile"              the own profile page with the cloud save panel
//   "Boards/Popup_Common/Profile_Display"   a profile cell, added when prepared cells run out
//   "Boards/Popup_Common/BoardGiftCode"     the gift-code popup with its reward cover
//   "Boards/Popup_Common/Popup_Profile"     another player's profile, with the report button
//   "Boards/Popup_Common/SkipTutorial"      "I played before", which the begin-play board adds
//   "Boards/Popup_Common/Board_AccountSettings"  the account panel with its provider choice
//   "PoolingObjects/Texts/Notice_90035"     the floating notice of online results
// Also the reward widgets' templates the gift codes' cover uses, and the daily reset of the
// day's report count. Call once before the home scene loads (its pool reads the pooled ones).
void RegisterOnlineTemplates();

namespace engine {
class GameObject;
}
class Popup_ChooseVersionDatas;

// The save choice popup (hidden) under `panel`, drawn over it.
Popup_ChooseVersionDatas& AddChooseVersionPopup(engine::GameObject& panel);
