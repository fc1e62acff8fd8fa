#pragma once
// The notice dots of the menu bar: whether the home, quest and shop buttons have something
// waiting. Each reason belongs to the board that owns it and is asked at its call site.
class Focus_System {
 public:
  // False until the tutorial is over; then true when any home reason holds (a log-in gift to
  // collect, a quest to claim, the free VIP reward, a gem video, a free device, the video pack,
  // the timed ad reward).
  static bool HasHomeFocus();
  // Board_Quest.IsFocus: a daily quest to claim.
  static bool HasQuestFocus();
  // Board_BigShop.HasFreeDevice: a free device in the shop.
  static bool HasShopFocus();
};
