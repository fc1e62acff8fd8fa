#pragma once
// The gift shop, as far as the offer cells, the home board and the supply-gift popups reach it.
// Until the gift shop is built its slot exchange leaves every reward as it is; its daily video
// pack (pack 0) is kept here: open until its three videos are taken, then closed for a wait
// that grows with the player's progress (none for a permanent member: the next day reopens it).
//
//   if (Shop_Gifts::IsPackVideoReady()) ...;  // the home board's older supply-gift popup
//   Shop_Gifts::ResetDailyPack(0);            // the third video was watched
class Shop_Gifts {
 public:
  // Special packs are products 11 to 13, weekly packs 14 to 18, daily packs 1 and 2 19 and 20.
  static constexpr int startIdProduct = 11;
  static constexpr const char* kPackKey = "DailyPackIndex";      // + pack: -1 once taken
  static constexpr const char* kWaitKey = "TimeWaitResetVideo";  // seconds until the video pack reopens
  static constexpr const char* kStampKey = "TimeDailyResetVideo";
  static constexpr const char* kDailyKey = "TimeShopDaily";

  // A pack's reward (index and amount) after the gift shop's slot exchange for val1, val2.
  static void ChangeRewards(int& index, int& value, int val1, int val2, int idPack);

  // Whether the daily video pack is open. Reading it closes the pack once its three videos are
  // taken, and reopens it (with no video taken) once its wait has passed.
  static bool IsPackVideoReady();
  // Marks daily pack i taken; for the video pack it also starts its wait.
  static void ResetDailyPack(int i);
  // The gift shop's new day: the video pack reopens and both supply-gift popups start over.
  // Runs when the home board sees a new local day by "TimeShopDaily".
  static void CheckDailyReset();
  // Which supply-gift popup the home board's chain offers: the spinner when true. It answers
  // false: the chain offers the older video popup.
  static bool IsChangePackVideo() { return false; }
  // The wait after the video pack's third video, by progress and membership.
  static int VideoPackWait();
};
