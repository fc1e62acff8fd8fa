#pragma once
// The meta-game's daily resets. The start-up scene runs them before any home board exists,
// and the home scene checks once a second of real time; both run them when the local day has
// changed since the stamp "LogInDays". Each step belongs to the board that owns the counter it
// resets: the owner fills its step when its run starts, and a step nobody has filled yet does
// nothing but is logged by name, so what is still missing stays visible.
//
//   DailyReset::Fill(DailyReset::Step::ResetDailyQuest, [] { Board_Quest::ResetDailyQuest(true); });
//   if (DailyReset::RunIfNewDay()) ...
#include <functional>
#include <string_view>
#include <vector>

#include "game/records/home/LogInDays.h"

class DailyReset {
 public:
  // The steps, in the order they run.
  enum class Step {
    FirstOpenGameCount,        // Menu_Manager.FirstOpenGameCount + 1 (the start-up scene)
    LogInCount,                // Board_GiftLogin.LogInCount + 1
    IsNewDayLogIn,             // Board_GiftLogin.IsNewDayLogIn set
    FisrtInit,                 // Board_GiftLogin.FisrtInit()
    ResetVipFree,              // Board_Vip.ResetVipFree()
    ResetDailyQuest,           // Board_Quest.ResetDailyQuest(true)
    CheckOffer,                // Player_Saved_Datas.CheckOffer()
    RenewChallange,            // Board_Challange.Renew()
    MapsFreeDaily,             // Board_Maps.FreeDaily = 1
    WatchVideosResetDaily,     // Popup_WatchVideos.ResetDaily()
    WatchVideosOldResetDaily,  // Popup_WatchVideosOld.ResetDaily()
    ShopGemsDailyReset,        // Board_ShopGems.DailyReset()
    ShowDailyCount,            // Board_GiftLogin.ShowDailyCount = 0
    BigShopResetDaily,         // Board_BigShop.ResetDaily()
    BattlePassProDailyReset,   // Board_BattlePassPro.CheckDailyReset()
    BattlePassPromoIAP,        // Board_BattlePass.DailyShowPromoIAP = 0
    WinnerBenefitsDailyReset,  // Board_WinnerBenefits.DailyReset()
    TrialReset,                // TrialManager.Reset()
    CountDailyReport,          // Popup_Profile.CountDailyReport = 0
    GiftsDontShowToDay,        // Shop_Gifts.SetDontShowToDay(0 to 3, false)
    RanksAutoOpen,             // Board_Ranks.AutoOpen = -1
    Count
  };

  // The step's name as logged ("ResetDailyQuest").
  static std::string_view Name(Step step);
  // Gives a step its work; a later fill replaces an earlier one.
  static void Fill(Step step, std::function<void()> run);
  // The steps that no owner has filled, in order.
  static std::vector<Step> Unfilled();

  // When the local day has changed since "LogInDays" (or it was never stamped): stamps today
  // and runs every step in order; true when it ran.
  static bool RunIfNewDay();
  // Runs every step in order, whatever the day.
  static void Run();
};
