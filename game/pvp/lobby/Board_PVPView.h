#pragma once
// The match lobby (BoardPvP, "Boards/Board_PVP"). Each showing selects the tournament panel
// and runs the entry chain under the loading cover (LobbyEntry.cpp): the network, the
// remote open switch, the version gate, the first-open notice, the sign-in with the cloud
// save reconciled, the trace of an unfinished match and the player's match progress. Then
// the rank shows and the player picks a panel: a tournament match for 15 energy (free for
// premium members and under the free-play buff), the hunter ladder, or the solo duels. Back
// from a panel returns to the tournament; from the tournament it opens Board_PVP::backBoard.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/rankings/board/RankOpeningBoard.h"
#include "game/stage/state/PlayMode.h"

class Arena_Shop;
class PVP_Manager;
class PVPMode_Hunter;
class PVPMode_Solo;
class Popup_PVPRewards;
class Popup_ChooseVersionDatas;
class UISlider;

class Board_PVPView : public RankOpeningBoard {
 public:
  static constexpr const char* kTemplate = "Boards/Board_PVP";
  static constexpr const char* kFirstOpenKey = "FIRST_OPEN_PVP";

  // ---- scene data ----
  engine::Ref<PVP_Manager> pvpManager;  // on the board's own object
  engine::Ref<engine::GameObject> panelTournament;
  engine::Ref<PVPMode_Solo> solo;
  engine::Ref<PVPMode_Hunter> hunter;
  engine::Ref<Popup_Notices> popupFirstOpen, popupGetPower;
  engine::Ref<Popup_ChooseVersionDatas> popupChooseVersionDatas;
  engine::Ref<Popup_PVPRewards> popupPVPRewards;
  engine::Ref<engine::GameObject> btnPlay;
  engine::Ref<engine::SpriteRenderer> btnIconRenderer;
  engine::Ref<engine::TextLabel> textPlay, textHeader, textRank;
  engine::Ref<engine::Transform> parentRankIcons;  // one emblem per rank, in rank order
  engine::Ref<engine::Transform> parentStars;      // one group per star count of the ladder
  engine::Ref<UISlider> sliderProgress;
  engine::Ref<Arena_Shop> popupShop;  // the medal shop the arena board opens too
  engine::Ref<engine::TextLabel> textMedal;

  // ---- run time ----
  bool isReadyToPlay = false, isQuiting = false, noPopup = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Escape() override;

  void OnPressedButtonBack() override;
  void OnPressedButtonPlay();
  void OnPressedButtonPlayThrowGetStrongest();
  void OnPressedButtonPVPModeSolos();
  void OnPressedButtonPVPModeHunters();
  void OnPressedButtonPVPRewards();
  // The medal shop; once it has closed the board's medal text shows the balance.
  void OnPressedButtonShop();
  void OnPressedButtonPVPRankings() {}

  void Refresh() override;
  void OnSelectMode(PVPMode mode);
  void CheckButtonPlayState();
  void DisplayRanks();
  void SetStars(int starCount, int maxStars);

  // Free for premium members and under the free-play buff.
  static bool IsFree();
  // Loads the match stage, once: later calls while it loads do nothing.
  void LoadSceneGame();

 protected:
  // The version gate passed: the first-open notice, then the sign-in.
  void OnAccessPassed() override;

 private:
  void CheckToPlay();
  void ThrowGetStrongest();
  void ShowMedals();
  void ShowPanel(PVPMode mode);
  engine::Routine PlayButtonRefresher();

  // ---- the entry chain (LobbyEntry.cpp) ----
  void CheckInternet();
  engine::Routine IECheckPvPOpen();
  void CheckPvPUserRequestAccess();
  void SetPvPBoards();
  engine::Routine GetPvPUserCachingDatas();
  engine::Routine LoadPvPDatas();
};
