#pragma once
// The mission battle pass board: the levels tab (67 level rows with their free and VIP-row
// rewards, topped by the completion reward, in a drag view with arrows back to the current
// level) and the missions tab (five daily, six weekly and the purchase mission). From here missions are claimed for
// points, played, redrawn for gems, and level rewards collected; it renews the weekly missions and counts down the
// season, the day and the week. Its state is Board_BattlePassPro (game/records/battlepass).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/battlepass_board/PassPopups.h"
#include "game/events/battlepass_board/PassTap.h"
#include "game/events/battlepass_board/Tab_BattlePassMission.h"
#include "game/events/battlepass_board/Tab_BattlePassPro.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/boards/Board.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"

class Popup_NewPlayer;

class Board_BattlePassProView : public Board {
 public:
  enum Tab { Levels = 0, Missions = 1 };
  static constexpr float kGlideSpeed = 1;
  static constexpr float kFirstGlideDelay = 2;  // seconds on the last row before the first glide

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textBPLevel, textProcess, textTimeReset, textTimeDaily, textTimeWeek, textPurchased;
  std::array<engine::Ref<engine::GameObject>, 2> coverTabButton;
  engine::Ref<engine::GameObject> parentBattlePass, parentMissions, focusBPMission, focusBPLevel;
  engine::Ref<engine::GameObject> parentTabs;                       // the level rows, in level order
  engine::Ref<Quorlan::ScrollView> scrollView;                      // the level rows' drag view
  engine::Ref<engine::GameObject> btnUp, btnDown;                   // arrows back to the current level's row
  engine::Ref<engine::Transform> pointTopAnchors, pointBotAnchors;  // the visible part's edges
  engine::Ref<engine::GameObject> parentTabDailyMissions, parentTabWeekMissions;
  engine::Ref<Tab_BattlePassMission> tabSpecMission;  // the purchase mission
  std::array<engine::Ref<Box_Rewards>, 2> allBonus;   // the trade's gems and coins
  engine::Ref<Popup_BattlePassLevelUp> popupBattlePassLevelUp;
  engine::Ref<Popup_ChangeMissions> popupChangeMissions;
  engine::Ref<Popup_Notices> popupResuftChange, popupChangeRewards, popupBuyBattlePass, popupNoVideo, popupReachVip;
  engine::Ref<Popup_Notices> popupInfo;             // the cumulative points of the 67 levels
  engine::Ref<engine::GameObject> parentInfoKills;  // the strip's PointBattlePass cells
  engine::Ref<engine::GameObject> parentRewards, coverRewards;
  bool isAppearBp = false;  // the board was hidden once: openings jump straight to the current level

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void CheckTab();
  void OnPressedButtonTab(int index);
  void OnPressedButtonBack();
  void OnPressedButtonExitRewardCover();
  void OnPressedButtonOpenInfo();
  // Glides the levels' view to the current level's row.
  void OnPressedButtonFocusBattlePassScrView();
  void OnClickFree(int level);
  void OnClickVip(int level);
  // The VIP-row offer, only while the row is not bought; its confirm buys the row.
  void OpenVipOffer();
  // The VIP row bought (or not): the row and the locked weekly missions open.
  void OnPurchased(const std::string& idProduct, bool success);
  // ---- mission rows ----
  void Claim(int index, int reward);
  void Go(int index, int reward);
  void OnChange(int index, int reward, const engine::Sprite& box, const engine::Sprite& icon);
  // ---- timers, every second while the board shows ----
  void UpdateTimers();
  void CheckTime();
  // Every frame while the levels tab shows: the arrows toward the current level's row.
  void Update() override;

 private:
  void CollectRows();
  void ShowLevel();
  void SetTabBattlePass();
  void SetTabMissions();
  void CheckShipReward();
  void ScrollToCurrentLevel();
  // The current level's row (held to the rows there are); none without rows.
  Tab_BattlePassPro* CurrentRow() const;
  void ConfirmChange(int index, int price);
  PassTap::Collect Collector();
  void BuyVipRow();
  Popup_NewPlayer* popupNewPlayer();

  std::vector<engine::Ref<Tab_BattlePassPro>> levelRows_;
  std::vector<engine::Ref<Tab_BattlePassMission>> missionRows_;
  engine::Ref<Popup_NewPlayer> popupNewPlayer_;
  bool initialized_ = false;
  bool arrowsRunning_ = false;
  bool firstGlideDone_ = false;  // the first opening's glide from the top ran
};
