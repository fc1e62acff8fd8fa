#pragma once
// The VIP board: the player's level and points, each level's benefits, its one-time gem pack,
// its daily real-money pack once that was bought, and the daily free gift of the current level
// with its item loan. The points, thresholds and statics are Board_Vip (game/records/vip).
#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/boards/Board.h"

class Board_VipView : public Board {
 public:
  static constexpr float kBarWidth = 5.76f;
  static constexpr int kBenefitLines = 4;
  // The reward cells' rows: the cells' distance and scale; a row moves half a step for each
  // cell it hides, so its shown cells stay centred.
  static constexpr float kCellStep = 1.6f, kCellScale = 0.7f;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textProgress, textTip, textLevel, textShownLevel, textVipOnly, textOneTime;
  engine::Ref<engine::Transform> progressBar;
  engine::Ref<engine::Transform> parentFigures;   // one figure per level 0 to 6
  engine::Ref<engine::Transform> parentPreviews;  // one preview per level 1 to 6
  std::array<engine::Ref<engine::TextLabel>, kBenefitLines> textInfos;
  engine::Ref<engine::GameObject> btnNext, btnPrev;
  engine::Ref<engine::Transform> cellsPack, cellsFree;
  engine::Ref<engine::GameObject> lockCover;
  engine::Ref<engine::TextLabel> textLock;
  engine::Ref<engine::GameObject> btnBuyGems, btnPurchase;
  engine::Ref<engine::SpriteRenderer> btnBuyGemsRenderer, btnPurchaseRenderer, btnFreeRenderer;
  engine::Ref<engine::TextLabel> textFakePrice, textPrice, textPurchase, textFree;
  engine::Ref<engine::GameObject> coverRewards;
  engine::Ref<engine::Transform> listRewards;

  // ---- state ----
  int vipIndexShow = 0;
  int currentIndex = 0;
  bool isGetFree = false;
  std::array<std::string, 6> allPrices;

  void OpenBoard() override { gameObject().SetActive(true); }
  void CloseBoard() override;
  // The back key closes the reward cover (or another popup shown on the board) first.
  void Escape() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetPlayerVip();
  void SetDisplayVip(int index, int /*always 1*/);
  void SetRewardsPack(int level);
  void SetRewardsFree(int level);
  void SetPrices();
  void OnBuyVipRewards(int indexVip, bool free);

  void OnPressedButtonVipNext();
  void OnPressedButtonVipPrev();
  void OnPressedButtonVipTopUp();
  void OnPressedButtonVipBuyRewards();
  void OnPressedButtonVipPurchaseRewards();
  void OnPressedButtonVipBuyRewardsFree();
  void OnPressedButtonBack();
  void OnPressedButtonExitRewardCover();

 private:
  RewardGrant& Grant();
  void FillCells(engine::Transform& cells, int level, bool free);
  engine::Routine Timer();
  std::optional<RewardGrant> grant_;
  // The top-up replaces this board by the shop, whose back brings the VIP popup back over the
  // board it came from: that close keeps backBoard.
  bool toppingUp_ = false;
};
