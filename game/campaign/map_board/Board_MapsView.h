#pragma once
// The campaign map: 50 stage nodes in five zones of ten (and the nodes of stages still to
// come), the branch nodes, the zone gates, and the marker on the stage target. Shown, it
// redraws every node and scrolls to the stage it last chose (the stage target on its first
// showing and after a won stage's Continue); a tap on a reached node opens the stage entry
// board with that stage chosen, a tap on a locked one shows what it waits for. The player
// drags the map up and down; a popup over it stops the drag until it closes. In the first
// tutorial steps a pointer shows the node to tap, the back button still in reach; a ring on
// the back button tells of news at home. The movie button shows the intro again, with the map held still until it ends.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/campaign/interest/Popup_VideoCards.h"
#include "game/campaign/map_board/Map_ModeButtons.h"
#include "game/campaign/map_board/Popup_Fotification.h"
#include "game/campaign/map_board/Stage_Behaviour.h"
#include "game/campaign/map_board/Zone.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/scroll/QuorlanScrollView.h"

class Board_MapsView : public Board {
 public:
  static constexpr float kMarkerRise = 2;
  // Where a node scrolled to comes: above the middle of the screen, so the two nodes below it
  // stay clear of the buttons at the map's foot.
  static constexpr float kScrolledNodeY = 2;
  // Where the first stage comes when the chosen node would leave it under the foot buttons and
  // there is room to show both: stage 1 just above the buttons, the chosen node below the bars.
  static constexpr float kFirstNodeClearY = -3.8f, kHiddenBelowY = -10.4f, kHighestNodeY = 6.5f;
  // A marker that would rise under the currency bar goes below its node instead.
  static constexpr float kMarkerTopMaxY = 8;
  static constexpr float kMarkerMaxX = 1.25f;
  static constexpr int kPointerPool = BoardMarks::kPointerPool;
  static constexpr int kRingPool = BoardMarks::kRingPool;
  static constexpr engine::Vector3 kRingOnBack = BoardMarks::kRingOnBack;

  // ---- scene data ----
  std::vector<engine::Ref<Stage_Behaviour>> stages;     // index = stage index
  std::vector<engine::Ref<Stage_Behaviour>> subStages;  // index = branch index
  std::vector<engine::Ref<Zone>> zones;                 // index = zone index
  engine::Ref<engine::GameObject> content;              // what scrolls: nodes, gates and markers
  // The map's drag: nodes and gates switch scrView, buttons and popups scrollView (the same
  // view in the template).
  engine::Ref<Quorlan::ScrollView> scrView, scrollView;
  engine::Ref<engine::GameObject> stageTarget;
  engine::Ref<engine::GameObject> requireLevels;
  engine::Ref<engine::GameObject> requireCommingSoonLevels;
  engine::Ref<engine::GameObject> btnBack;
  engine::Ref<engine::GameObject> movieShow;  // the intro shown again (its GamePlayMovie)
  engine::Ref<Popup_Fotification> popupFotificationScript;
  engine::Ref<Map_ModeButtons> modeButtons;
  engine::Ref<Map_BattlePassStrip> battlePassStrip;
  engine::Ref<Map_RewardCover> rewardCover;
  // The special-interest buff's end while the map is shown; its end notice is the map's.
  engine::Ref<InterestBuffWatch> interestWatch;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnClickStageButton(Stage_Behaviour& stage);
  void OnClickSubStageButton(Stage_Behaviour& stage);
  void OnPressedButtonZoneLock(Zone& zone);
  // The zone-gate popup's answer: `t` after its bonus was claimed, `exit` from its back button.
  void CallbackFotification(bool t, bool exit);
  void OnPressedButtonFocusTarget();
  void GoMaxStage();
  void GoMinStage();
  void OnPressedButtonBack();
  // Shows the intro again; ignored while it shows.
  void OnPressedButtonWatchMovie();
  // The combo button: the mini combo board over the map.
  void OnPressedButtonOpenCombo();
  // Switches the drag of scrView on or off.
  void ScrollviewActive(bool on);

  // The special-interest offer and end notice, made under the map on first use. Nothing
  // readies an offer yet, so nothing asks for the offer.
  Popup_VideoCards* popupSpecInrerest();
  Popup_InrerestExpired* popupSpecInrerestExpired();

  int zoneIndex = 0;
  bool isShowMovie = false;

 protected:
  void Awake() override;
  void Start() override { SetBossSprites(); }

 private:
  void InitStages();
  void SetStars();
  // Chooses main stage `stage` for the stage entry board, and remembers it as the map's own.
  void ChooseStage(int stage);
  // The boss pictures of the boss and mini-boss nodes, from "Datas/Maps/BossSprites", once.
  void SetBossSprites();
  // Puts the marker on `node` (shown when `show`) and scrolls the node to `kScrolledNodeY`.
  void MoveMarkerTo(engine::Transform& node, bool show);
  void ScrollTo(const engine::Transform& node);
  // The tutorial waits for another node: the shared notice says so, the map stops meanwhile.
  void ShowFollowTutorial();
  // Shows `marker` above `over`, its x kept inside the screen.
  void ShowAbove(engine::GameObject& marker, const engine::Transform& over);
  void Open(BoardID id);
  // The pointer on the node the tutorial waits for, in its first two steps.
  void GuideTutorial();
  // Holds the map while the intro shown again plays: showing it starts it afresh, so its
  // ready flag tells of this showing's end, not of the start-up's.
  engine::Routine WatchMovie();

  engine::Ref<Popup_VideoCards> popupSpecInrerest_;
  engine::Ref<engine::GameObject> efxFocusButton;  // the tutorial pointer, from the pool
  engine::Ref<engine::GameObject> focus;           // the back button's ring, from the pool
};
