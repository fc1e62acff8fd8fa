#pragma once
// The match rank rewards popup of the lobby: one row for each step of the match ladder (rank
// and level), each paying match medals once, and gems on the first level of ranks 1 to 9.
// A row pays once the player's rank is above its rank, or equal with the level at least its
// level; "PVP_Rewards_Collected" + row marks it paid for good.
//
//   popup.gameObject().SetActive(true);   // fills the rows the first time, lays the list out
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/hangar/cells/GridScroll.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine
class PVP_TabReward;

class Popup_PVPRewards : public engine::Component {
 public:
  static constexpr const char* kCollectedKey = "PVP_Rewards_Collected";
  static constexpr float kContentHeight = 132;  // the list's height, whatever the screen

  struct PVPReward {
    int rank;
    int lvl;  // level within the rank, from 0
    int medal;
    int gem;
  };

  // ---- scene data ----
  engine::Ref<engine::Transform> listRewards;  // the row displays, one child per row in row order
  GridScroll listArea;
  engine::Ref<engine::BoxCollider2D> boxContent;
  engine::Ref<engine::Transform> parentView;

  // The 43 rows, ladder order; a row's index is its position.
  static const std::vector<PVPReward>& allRewards();
  // The row title: the rank's name, a blank and the level's Roman numeral ("... III" for lvl 2).
  static std::string GetTextRank(int rank, int lvl);
  static bool IsCollected(int index);
  // True when a player at `rank`, `level` has reached the row.
  static bool IsReached(const PVPReward& row, int rank, int level);
  // The rows carry no rank emblem.
  static engine::Sprite GetRankSprite(int rank);

  // Fills every row display from the table and the player's position.
  void SetRewards();
  // A row's collect button: pays the row when reached and not yet collected, else nothing.
  void OnClickCollect(PVP_TabReward& tab);
  void OnExit();

  void OnEnable() override;

 private:
  bool filled = false;
};
