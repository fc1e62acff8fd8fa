#pragma once
// The challenge board: four challenges on a pager (in the order 1, 0, 3, 2, which is also the
// order they open in), each with its level, five mission switches, the rewards a win would
// bring and the time left until the daily renewal. Play pays 6 energy (premium players pay
// nothing) and starts a challenge run with the switched-on missions. The statics the stage and
// the results board read are Board_Challange (game/records/challange).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/challange_board/ChallangeWidgets.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/records/challange/Board_Challange.h"
#include "game/ui/boards/Board.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/ScrollViewFixed.h"

class Board_ChallangeView : public Board {
 public:
  static constexpr std::array<int, Board_Challange::NumberChallanges> indexModes = {1, 0, 3, 2};

  // ---- scene data ----
  engine::Ref<ScrollViewFixed> scrollView;
  engine::Ref<engine::TextLabel> textTimer;
  engine::Ref<engine::TextLabel> textInfo;
  engine::Ref<engine::GameObject> parentChallanges;  // the pages, in page order
  engine::Ref<engine::GameObject> parentMissions;    // the mission rows, in mission order
  std::vector<std::string> allChallangeSprites;      // by challenge
  engine::Ref<engine::SpriteRenderer> btnPlayRenderer;
  engine::Ref<engine::TextLabel> textPlay;
  engine::Ref<engine::GameObject> rewardsGroup;
  engine::Ref<engine::GameObject> missionsGroup;
  engine::Ref<engine::GameObject> rewardRow;
  std::array<engine::Ref<Box_Rewards>, 3> allBoxRewards;  // the coin reward, the mission coins, the extra bonus
  engine::Ref<engine::GameObject> plusSign;
  engine::Ref<InterestBuffWatch> interestWatch;

  void OpenBoard() override;
  void CloseBoard() override;
  // Closes a shown notice first, else acts as Back.
  void Escape() override;

  void OnPressedButtonPlay();
  void OnPressedButtonPlayThrowGetStrongest();
  void OnPressedButtonChallangeMode(int page);
  void OnPressedButtonBack();
  // The pager reached `page`.
  void OnChallange(int page);
  // A mission switch moved.
  void ActiveMissions();
  // Pays and starts the run; once per board.
  void ThrowGetStrongest();

  int currentChallange = 1;
  std::vector<engine::Ref<Challange_Mission>> allMissions;
  std::array<int, Board_Challange::NumberMissions> listValues{};
  bool isQuiting = false;
  bool noPopup = false;

  // The play button's caption for `challange`: "txt_completed" once all five missions are won.
  static std::string PlayText(int challange);
  // Whether Play has what a run needs: premium or 6 energy.
  static bool HasEnergy();
  static bool IsCompleted(int challange);
  // A page opens once the challenge before it in page order has a level.
  static bool IsPageOpen(int page);

 private:
  void FirstRun();
  void SetRewards(bool pageChanged);
  void SetMissionStatus();
  void CheckButton();
  void ShowCell(int cell, const engine::Sprite& box, const engine::Sprite& icon, int number, float iconScale,
                bool pageChanged);
  void GetPower();
  engine::Routine ResetTimer();

  bool initialized_ = false;
};
