#pragma once
// The supply gift: six reward slots, each won at most once per local day by a spin; the slot
// of the last spin runs its reward for 900 s. This is the state behind it, all static, read by
// the results board, the shops and the currency bar and reset by the daily hub:
//
//   slot 0 trial drones   while active: +1 drone card per won stage    locked while a drone trial is offered
//   slot 1 free booster             +5 gems and 500 coins per won stage
//   slot 2 trial ship               +1 ship card per won stage         locked while a ship trial is offered
//   slot 3 coin sale                the coin shop's packs give 50 % more coins
//   slot 4 coin bonus               coins earned × LuckyValue4 × 150 / 100 per won stage
//   slot 5 gem bonus                LuckyValue5 × 20 gems per won stage
//
//   if (Popup_WatchVideos::IsIndexActived(3)) coins += coins / 2;
#include <string>

class Popup_WatchVideos {
 public:
  static constexpr int NumberSlots = 6;
  static constexpr double duration = 900;  // a slot's run, and the least time between two spins
  static constexpr int coinXValue = 150;
  static constexpr int gemBonus = 20;
  static constexpr const char* kDoneKey = "GET_VIDEO_DONE";
  static constexpr const char* kUnlockKey = "GET_VIDEO_UNLOCK";
  static constexpr const char* kIndexKey = "VIDEO_CURRENT_INDEX";
  static constexpr const char* kTimeKey = "TIME_VIDEO_ACTIVE";

  // An open spinner refreshes within a second when set.
  static bool& isReload();
  // The spinner was shown on its own since the last daily reset or start.
  static bool& isAppear();

  // Stage target 10 or more, and a slot not won today or a reward running.
  static bool IsHasVideo();
  // Stage target 10 or more, and a slot free for a spin (not won today and unlocked).
  static bool IsAutoPopOnHome();
  // Seconds since the last spin, -1 when none.
  static double GetTimeTravel();
  static bool IsTimeReady();
  static bool IsActived() { return !IsTimeReady(); }
  static bool IsIndexActived(int index);

  static int IndexCurrent();
  static void SetIndexCurrent(int index);
  static int LuckyValue4();
  static void SetLuckyValue4(int value);
  static int LuckyValue5();
  static void SetLuckyValue5(int value);

  static bool IsVideoDone(int index);
  static void SetVideoDone(int index, bool done);
  // Slots 1, 3, 4 and 5 are never locked; 0 and 2 only while their trial is offered and not
  // unlocked today. The setter writes slots 0 and 2 only.
  static bool IsVideoUnlock(int index);
  static void SetVideoUnlock(int index, bool value);
  static std::string GetRewardString(int index);

  static void ResetDaily();
  static void ResetCheat();
};

// The daily hub's steps (this state and the older popup's) and the clock-cheat notice's part,
// filled once per run before the first scene.
void RegisterSupplyGiftResets();
