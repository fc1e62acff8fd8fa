#pragma once
// The player's balances, a few counters and the control and graphics settings, each under a
// device-store key. A cached value is read from the store once per run (-1 until then)
// and every change is written straight back; writers of a balance post GRUpdate themselves.
// Also the premium membership and the caps on implausible balances. Main thread only.
#include <array>

#include "game/foundation/time/DateTime.h"

class GameDatas {
 public:
  static constexpr int maxCheatGems = 100000000;   // gems at or above this are implausible
  static constexpr int maxCheatCoins = 990000000;  // coins likewise
  static constexpr int maxCheat = 90000000;        // a survival or arena score likewise
  // Resolution scale of graphics levels 0 to 5.
  static constexpr std::array<float, 6> percentGraphics{0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  // The run statistics keep the survival score in memory with this offset added.
  static constexpr int antiCheat = 1000003;
  // Developer flag of test builds: stages play the map chosen for testing.
  static inline bool fixedStagePlay = false;

  // ---- cached: balances (never stored below 0, except coins) ----
  static int Gems();  // "Gems", 500; a decrease counts as gems spent for the daily quests
  static void SetGems(int value);
  static int Coins();  // "GCoins", 68999; stored as given
  static void SetCoins(int value);
  static int Energy();  // "Energy", 250
  static void SetEnergy(int value);
  static int WingCoins();
  static void SetWingCoins(int value);
  static int KeyCount0();  // the three kinds of quest-chest keys
  static void SetKeyCount0(int value);
  static int KeyCount1();
  static void SetKeyCount1(int value);
  static int KeyCount2();
  static void SetKeyCount2(int value);
  static int OverDrive();  // overdrive charges taken into a stage, 3
  static void SetOverDrive(int value);
  static int StarCount();  // the stored total of stage stars
  static void SetStarCount(int value);
  static int TimeRewards();  // bonus to the per-minute coin rate of the timed reward
  static void SetTimeRewards(int value);
  static int CoinEvent1();  // event coins of the timed event
  static void SetCoinEvent1(int value);
  static int VipPoints();
  static void SetVipPoints(int value);
  static int ArenaPoints();
  static void SetArenaPoints(int value);
  static int CampaignPoints();
  static void SetCampaignPoints(int value);
  static int ArenaMedal();
  static void SetArenaMedal(int value);
  static int PvPMedal();
  static void SetPvPMedal(int value);

  // ---- cached: settings, stored as given ----
  static int TypeControl();  // "ControlType", 1: the steering type
  static void SetTypeControl(int value);
  static int UILeftRight();  // side of the in-stage buttons
  static void SetUILeftRight(int value);
  static int AutoChangePlayer();  // 1: automatic ship change
  static void SetAutoChangePlayer(int value);
  static int AutoChangePosition();
  static void SetAutoChangePosition(int value);
  static int GraphicsLevel();  // 0 to 5, default 5
  // Scales the native screen size by the level's percentage and switches to it, full screen.
  static void SetGraphicsLevel(int value);

  // ---- read and written through the store on every call ----
  static int Compensation();  // build number whose compensation gift was last granted
  static void SetCompensation(int value);
  static int CountThroughAds();
  static void SetCountThroughAds(int value);
  static int LastArenaPoints();  // -1: no arena best waiting for upload
  static void SetLastArenaPoints(int value);
  static bool IsCollectPremiumDailyGift();
  static void SetIsCollectPremiumDailyGift(bool value);
  static bool IsPremiumTag();  // has held the membership at least once
  static void SetIsPremiumTag(bool value);

  // The native screen size in pixels, read at first use and kept, so that graphics levels
  // always scale from it.
  static int width();
  static int height();

  static int PlayerVipLevel();
  // 0 to 6: how many VIP thresholds but the last the points reach.
  static int GetVipLevel(int _vipPoints);
  // Recounts every star of every main and branch stage in the three modes and stores it.
  static int GetStarCount();
  // Forgets the cached balances, so that the next reads load them from the store again.
  static void RefreshDatas();
  // Resets each implausible balance; true when any was reset. A reset is not spending.
  static bool IsHasCheatResources();
  static bool IsHasGiftLanguages();
  // Days (with fraction) since the stamp "InstallDateTime".
  static double GetInstallDays();

  // ---- premium membership ----
  static bool IsProVersion();         // endless, or dated and not yet over
  static bool IsProVersionActived();  // endless
  static bool IsPremiumExpired();     // dated and over
  // Time left of a dated membership; zero when there is none or it is endless.
  static TimeSpan GetProExpiryDateTime();
  // Above 0: extends a running membership by that much, or starts one from now (an endless one
  // stays endless). 0 or below: makes it endless.
  static void SetProExpiryDateTime(double _addSeconds);
  // A membership of exactly `_addSeconds` from now, whatever ran before.
  static void SetProExpiryDateTimeFromNow(double _addSeconds);
};
