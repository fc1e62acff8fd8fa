#pragma once
// The weekly campaign rankings board. Each time it shows it runs its opening: the device
// clock, the network, joining (the join price once a week), then under a loading cover with a
// 100 s limit the open switch, the configuration and version, the sign-in and the ban check.
// After them the membership check: a new week pays last week's place and asks the player to
// join again; a player without a room this week is seated with 0 points; otherwise the room's
// list shows, with the reward classes between its rows, the room line, the week's dates and
// the countdown to its end. Every failure shows a notice whose button leaves the board.
//
// The board lives under the campaign map, which sets Board_Ranks::backBoard and
// Board_Ranks::exitEvent (the back action) before showing it. Its template is
// "Boards/Board_Ranks".
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/rankings/access/RankAccess.h"
#include "game/rankings/board/ItemRank.h"
#include "game/rankings/board/Popup_JoinRank.h"
#include "game/rankings/board/RankOpeningBoard.h"
#include "game/rankings/board/RewardRank_Behaviour.h"
#include "game/rankings/manager/RankManager.h"
#include "game/rankings/rules/RankStruct.h"
#include "game/rankings/rules/RoomSeat.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class BoxCollider2D;
}

class Board_RanksView : public RankOpeningBoard {
 public:
  static constexpr const char* kTemplate = "Boards/Board_Ranks";
  static constexpr float sizeTab = 1.5f;   // height of one list row
  static constexpr int kTimerResync = 11;  // ticks of the week timer between network times

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textTimer, textSeasonTime, textStateTimer;
  engine::Ref<engine::Transform> parentRanks;  // the rows; the first is the model of more
  // The list's content box and the parent that carries the rows.
  engine::Ref<engine::BoxCollider2D> boxContent;
  engine::Ref<engine::Transform> parentView;
  std::array<engine::Ref<RewardRank_Behaviour>, 6> allRewards;        // the reward table popup's rows
  std::array<engine::Ref<RewardRank_Behaviour>, 6> allInsertRewards;  // class headers between the rows
  engine::Sprite placeOneIcon;
  engine::Ref<Popup_JoinRank> popupJoinRankings;
  engine::Ref<Popup_Notices> popupNoPoints;
  engine::Ref<RankManager> rankManager;  // seats a player without a room this week (on `clock` too)

  void OnEnable() override;

  // Runs Board_Ranks::exitEvent when set.
  void OnPressedButtonBack() override;
  void Refresh() override;

 protected:
  void OnAccessPassed() override;

 private:
  void Join();
  void HideAll();

  // ---- the room (Board_RanksList.cpp) ----
  engine::Routine IECheckRanks();
  engine::Routine IECheckSeasonRewards(CampaignRankStruct user);
  void SetRewards(int rank, const std::string& seedName);
  void OpenPopupNoPoints();
  engine::Routine IEDisplayRankings(std::string idMine, DateTime utcTime, CampaignRankStruct userData);
  void Align(int indexMine);
  void SetInfoRewards(const std::string& seedName);
  engine::Routine IEUpdateStateTimer(std::string userSeason);
  void RestartStateTimer(std::string userSeason);
  void RestartCheckRanks();

  engine::RoutineHandle checkRank_, updateStateTimer_;
};
