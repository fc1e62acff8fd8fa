#pragma once
// The stage entry board between the map and a campaign stage: the difficulty-mode tabs and
// Play. Shown, it makes the next run a campaign run. Play checks, in this order, the item
// tutorial, that the chosen mode is open (else points at the highest open one), the energy
// (else the not-enough-energy notice) and whether to advise the tech lab first; then it pays
// the energy once and loads scene Game. The tech-lab button (and the advice's confirm) opens
// the lab, whose Back returns here. The first steps of a new player on stages 0 to 4 leave
// one-shot funnel markers ("First_..." + stage) in the device store.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Board.h"

class Panel_Missions;
class InterestBuffWatch;

class Board_Stage : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> btnBack, btnPlay;
  engine::Ref<engine::GameObject> parentModes;  // child m is the tab of mode m
  engine::Ref<engine::GameObject> focusMode;    // the marker that points at a mode tab
  engine::Ref<engine::GameObject> popupFollowTut;  // the line that says why Play is grey, or where the arrow leads
  engine::Ref<engine::TextLabel> textFollowTut;    // its words
  engine::Ref<engine::GameObject> bossFx;
  engine::Ref<engine::SpriteRenderer> bgRend;
  std::array<engine::Sprite, 2> allBgSpr;  // a boss stage, any other
  engine::Ref<Panel_Missions> panelMissions;
  engine::Ref<InterestBuffWatch> interestWatch;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }
  // The line under the items follows what Play waits for: it goes once Play is free again.
  void Update() override;

  void OnPressedButtonBack();
  void OnPressedButtonPlay();
  void OnPressedButtonUpgrade();
  // The advice's play anyway: the player chose to play on ("IsIgroneStrongest"), and the stage starts.
  void OnPressedButtonPlayThrowGetStrongest();
  // Pays and starts the stage; once per board, and only while the mode is open and paid for.
  void ThrowGetStrongest();

  // Mode `mode` of the chosen stage (or branch) is open: mode 0, or the previous mode has a star.
  static bool IsModeOpen(int mode);
  // Premium or the free-energy buff: a run needs and pays no energy.
  static bool NeedsNoEnergy();
  // No energy needed, or enough for the chosen stage (a branch is charged by its root stage).
  static bool HasEnergy();
  // Whether to advise a tech-lab visit before this run; read by the other modes' boards too.
  static bool IsNotStrongest();
  // The start items selected for the run.
  static int GetItemCount();
  // The item lesson (tutorial step 2 on the third stage) waits for a start item to be taken.
  static bool WaitsForStartItem();
  // The first lesson sends the player back to the map: the arrow is on Back.
  static bool PointsAtBack();
  // The words under the items: why Play is grey (the item lesson, a locked mode, the energy),
  // else what the arrow on Back asks; empty when there is nothing to say.
  static std::string HintKey();

  bool isQuiting = false;
  bool noPopup = false;

 private:
  // The tutorial's first steps point at Back (stage 0) or Play (stage 1).
  void GuideTutorial();

  engine::Ref<engine::GameObject> efxFocusButton;  // the tutorial pointer, from the pool
  engine::Ref<engine::GameObject> focus;           // the back button's ring, from the pool
  std::string shownHint_ = "-";                    // the key on the line now; "-" before the first frame
};
