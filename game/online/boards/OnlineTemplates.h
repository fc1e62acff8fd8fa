#pragma once
// The templates of the backend's boards:
//   "Boards/Board_UserProfile"              the own profile page with the cloud save panel
//   "Boards/Popup_Common/Profile_Display"   a profile cell, added when prepared cells run out
//   "Boards/Popup_Common/BoardGiftCode"     the gift-code popup with its reward cover
//   "PoolingObjects/Texts/Notice_90035"     the floating notice of online results
// Also the reward widgets' templates the gift codes' cover uses. Call once before the home
// scene loads (its pool reads the pooled ones).
void RegisterOnlineTemplates();
