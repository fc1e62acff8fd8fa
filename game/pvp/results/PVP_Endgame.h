#pragma once
// The match results, on the results board's match part: ranks the local player against the
// match's opponents at the moment the match ended, settles the match by its kind (tournament:
// stars, levels, ranks and points shown in the rank popup; solo: the stakes to the winner;
// hunter: the season counters), then uploads the record (under the rank flown) and the
// progress, and shows the back button once the progress is stored.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/arena/rows/ArenaRankItem.h"
#include "game/pvp/rules/MatchProgress.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/records/match/PvpRecords.h"

class Popup_Notices;
class UISlider;

class PVP_Endgame : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/Board_Endgame/PVP_Endgame";

  // One row per place of each kind; rows beyond the ranking stay as laid out.
  std::vector<engine::Ref<ArenaRankItem>> tournamentRankItems, soloRankItems, hunterRankItems;
  engine::Ref<engine::GameObject> tournamentParent, soloParent, hunterParent;
  engine::Ref<engine::GameObject> btnBack, loading;
  engine::Ref<engine::GameObject> waitingRival;  // shown while an online duel waits for the rival's end
  engine::Ref<Popup_Notices> popupReachPoints;
  engine::Ref<engine::Transform> parentTournamentRanks;  // child r: the emblem of rank r
  engine::Ref<engine::Transform> parentStars;            // child k: k + 1 stars
  engine::Ref<engine::TextLabel> textRank, textHeader;
  engine::Ref<UISlider> slider;
  engine::Ref<engine::TextLabel> textWinCoin, textWinGem, textWinMedal, textLoseCoin, textLoseGem, textLoseMedal;

  // The ranking the results show, in place order; filled when the board opens.
  std::vector<PVP::PlayerScore> ranking;
  int rankMine = -1;
  bool uploaded = false;  // the progress is stored

  void OnEnable() override;
  // Leaves the results as the results board's continue does (to the match lobby).
  void OnPressedButtonBack();

 private:
  engine::Routine IESortRanks();
  engine::Routine SetRankPoints(int place);
  engine::Routine AddBetValues(int place);
  engine::Routine UploadDatas();
  engine::Routine SettleOnlineRoom();
  void FillRows();
  void ShowRank(const PVP::PlayerPvPDatas& datas);
  void ShowStakes(const SoloBets::Stakes& stakes);

  int rankFlown_ = 0;
  std::optional<std::string> roomWinner_;
};
