#pragma once
// The survival board and the obstacle board: one class, the variant set by its template's
// `endlessType`. Each time it shows it readies a survival run and runs its opening: the device
// clock, the network, then under a loading cover with a 100 s limit the open switch, the
// configuration and version, the sign-in and the ban check. After them the membership of the
// variant: a finished week pays its gems by place; in the two summary hours after the week the
// board waits; otherwise the week's room shows with the reward classes between its rows, the
// room line and the countdown. Play starts a run for 15 energy (free for premium members and
// under the free-play buff). The map opens it by its id; back returns to the map.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/rankings/board/ItemRank.h"
#include "game/rankings/board/RankOpeningBoard.h"
#include "game/rankings/board/RewardRank_Behaviour.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class BoxCollider2D;
}

class Board_SurvivalView : public RankOpeningBoard {
 public:
  static constexpr const char* kTemplate = "Boards/Board_Survival";
  static constexpr const char* kObstacleTemplate = "Boards/Board_Obstacle";
  static constexpr float sizeTab = 1.5f;

  // ---- scene data ----
  EndlessType endlessType = EndlessType::Normal;
  engine::Ref<engine::TextLabel> textInfo, textPlay, textTimer, textSumaryTimer, textRoom;
  engine::Ref<engine::GameObject> btnPlay, noPointObject, coverSummary;
  engine::Ref<engine::SpriteRenderer> btnIconRenderer, roomMark;
  engine::Ref<engine::Transform> parentRanks;
  engine::Ref<engine::BoxCollider2D> boxContent;
  engine::Ref<engine::Transform> parentView;
  std::array<engine::Ref<RewardRank_Behaviour>, 6> allRewards, allInsertRewards;
  engine::Sprite placeOneIcon;
  engine::Ref<Popup_Notices> popupGetPower;
  engine::Ref<InterestBuffWatch> interestWatch;

  // ---- run time ----
  bool isReadyToPlay = false, isQuiting = false, noPopup = false;

  void OnEnable() override;

  void OnPressedButtonBack() override;
  void OnPressedButtonPlay();
  void OnPressedButtonPlayThrowGetStrongest();
  void OnPressedButtonUpgrade();
  void Refresh() override;

  // "txt_fight", with the energy price when not free.
  static std::string PlayText();

 protected:
  void OnAccessPassed() override;

 private:
  // This board's id (survival or obstacle), where the tech lab's Back returns.
  BoardID OwnBoard() const;
  void SetPlayButton();
  void ThrowGetStrongest();

  // ---- the room (Board_SurvivalRanks.cpp) ----
  engine::Routine SetRanks();
  engine::Routine IECheckSeasonRewards(std::string userSeason, std::string room);
  void SetRewards(int rank, int indexRewards);
  engine::Routine IEUpdateTimer(std::string userSeason);
  void StartTimer(std::string userSeason);
  void HideRows();
  void SetRoomLine(const std::string& room, int count);

  engine::RoutineHandle setRanks_, updateTime_;
};
