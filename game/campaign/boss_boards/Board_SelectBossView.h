#pragma once
// The boss selection board: a tab per boss with its name and level, power figure and rewards,
// or the cover of a boss not open yet. Shown, it brings the tab of the last boss chosen (else
// the highest open boss) to the top of the view; a tap on an open boss opens the boss-fight
// board for it. The player drags the list; it holds still while the special interest's end
// notice shows. Its statics are Board_SelectBoss (game/records/fight_boss).
#include <vector>

#include "engine/core/Component.h"
#include "game/campaign/boss_boards/Tab_Boss.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/ui/boards/Board.h"
#include "game/ui/scroll/QuorlanScrollView.h"

class Board_SelectBossView : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> parentTabs;   // the tabs, in position order
  engine::Ref<engine::GameObject> listParent;   // what moves to bring a tab into view
  engine::Ref<Quorlan::ScrollView> scrollView;  // drags listParent
  engine::Ref<InterestBuffWatch> interestWatch;

  void Awake() override;
  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnSelectBoss(int boss);
  void OnPressedButtonBack();

  // The boss the view brings up: the last chosen, else the highest open one, else boss 0.
  static int TargetBoss(const std::vector<engine::Ref<Tab_Boss>>& tabs);
  // The tab's name: the boss's upper-cased name and " <size=6><color=yellow>LV" level + 1.
  static std::string BossName(int boss);

 private:
  void FillTabs();

  std::vector<engine::Ref<Tab_Boss>> tabs_;
  bool initialized_ = false;
};
