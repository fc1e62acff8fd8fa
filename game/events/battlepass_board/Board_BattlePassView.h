#pragma once
// The classic battle pass board: the 30 level rows with their free and VIP-row rewards in a
// drag view that glides to the reached row, the premium bonus above the last level, the
// level, kill bar and kills still needed, the season countdown, the VIP-row offer (shown by
// itself on the first six openings of a day) and the collected-rewards display. Its state is
// Board_BattlePass (game/records/battlepass).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/events/battlepass_board/PassTap.h"
#include "game/events/battlepass_board/PassTrack.h"
#include "game/events/battlepass_board/Tab_BattlePass.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/ui/boards/Board.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace engine {
class SpriteRenderer;
}

class Board_BattlePassView : public Board {
 public:
  static constexpr float kBarWidth = 5.22f;
  static constexpr int kDailyOffers = 6;
  static constexpr float kGlideSpeed = 5;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textLvMax, textKills, textTimeReset;
  engine::Ref<engine::GameObject> processRenderer;  // the kill bar's fill, scaled along x
  engine::Ref<engine::GameObject> btnBuyBattlePass, textPurchased;
  engine::Ref<engine::GameObject> parentTabs;   // the rows, in level order
  engine::Ref<Quorlan::ScrollView> scrollView;  // the rows' drag view
  engine::Ref<engine::GameObject> parentRewards, coverRewards;
  engine::Ref<Popup_Notices> popupConfirmBuy, popupNoVideo;
  engine::Ref<Popup_Notices> popupInfo;             // the kill thresholds of the 30 levels
  engine::Ref<engine::GameObject> parentInfoKills;  // the strip's PointBattlePass cells
  // The premium bonus above the last level: its block, its button (usable at the last level)
  // and the pictures greyed before it; the premium gift popup it opens.
  engine::Ref<engine::GameObject> parentFreePremium, btnGetFreePremium;
  std::vector<engine::Ref<engine::SpriteRenderer>> grayRenderers;
  float bonusHeight = 0;  // the block's share of the list's extent, dropped once it is taken
  engine::Ref<Popup_PremiumDailyRewards> popupPremiumRewards;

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
  void OnPressedButtonGetPremiumFree();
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
  void SetPremiumBonusStates();
  void ScrollToReached();

  std::vector<engine::Ref<Tab_BattlePass>> tabs_;
  bool initialized_ = false;
  // The list's extent with the bonus block: its height and middle in the view port.
  float fullHeight_ = 0, fullMiddle_ = 0;
};
