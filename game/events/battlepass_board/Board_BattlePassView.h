#pragma once
// The classic battle pass board: the 30 level rows with their free and VIP-row rewards, the
// level, kill bar and kills still needed, the season countdown, the VIP-row offer (shown by
// itself on the first six openings of a day) and the collected-rewards display. Its state is
// Board_BattlePass (game/events/battlepass).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/battlepass_board/PassTap.h"
#include "game/events/battlepass_board/PassTrack.h"
#include "game/events/battlepass_board/Tab_BattlePass.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/boards/Board.h"

class Board_BattlePassView : public Board {
 public:
  static constexpr float kBarWidth = 5.22f;
  static constexpr int kDailyOffers = 6;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textLvMax, textKills, textTimeReset;
  engine::Ref<engine::GameObject> processRenderer;  // the kill bar's fill, scaled along x
  engine::Ref<engine::GameObject> btnBuyBattlePass, textPurchased;
  engine::Ref<engine::GameObject> parentTabs;  // the rows, in level order
  engine::Ref<engine::GameObject> listParent;  // what moves to bring the reached row into view
  engine::Ref<engine::GameObject> parentRewards, coverRewards;
  engine::Ref<Popup_Notices> popupConfirmBuy, popupNoVideo;
  engine::Ref<Popup_Notices> popupInfo;          // the kill thresholds of the 30 levels
  engine::Ref<engine::GameObject> parentInfoKills;  // the strip's PointBattlePass cells
  float rowStep = 2;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void Refresh();
  void OnClickFree(int level);
  void OnClickVip(int level);
  void CollectAll(int level, PassColumn column, int multiple, bool video);
  void OnPressedButtonBack();
  void OnPressedButtonExitRewardCover();
  void OnPressedButtonOpenInfo();
  // The VIP-row offer (the header's buy button, a tap on a closed VIP box); its confirm buys the row.
  void OpenVipOffer();
  // The VIP row bought (or not): the row opens and the board shows it.
  void OnPurchased(const std::string& idProduct, bool success);
  // The countdown of the season, or of the pause before the next one.
  void UpdateTimers();

  // The bar's fill and the kills still needed for a kill total.
  struct KillProgress {
    float fill = 0;
    int killsLeft = 0;
  };
  static KillProgress GetKillProgress(int kills);

 private:
  PassTap::Collect Collector();
  void BuyVipRow();
  void CollectRows();
  void ShowHeader();
  void ShowRows();
  void OfferVipRow();

  std::vector<engine::Ref<Tab_BattlePass>> tabs_;
  bool initialized_ = false;
};
