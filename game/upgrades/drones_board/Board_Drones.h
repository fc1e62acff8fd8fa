#pragma once
// The drone hangar (BoardDrones): the catalogue in a grid, the selected drone's name, rank,
// level, attack, experience, cards, skill panel and demo, and its actions: the wingman slots (a
// second tap on an owned drone equips it, the slot popup, Remove), level-ups for coins and
// experience or gems, craft and evolution in the craft popup, the unlocks with the star offer's
// countdown and the new-drone popup, and the rings and tutorial arrow that guide a new player.
// Board_Drones.cpp holds the grid and the display, Board_DronesActions.cpp the actions,
// Board_DronesGuidance.cpp the guidance.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"
#include "game/ui/templates/PooledMarks.h"
#include "game/upgrades/drones/DroneActions.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
namespace anim {
class Animator;
}
}  // namespace engine
class Cell;
class Player_Ability;
class Popup_DroneCraft;
class Popup_NewPlayer;

class Board_Drones : public Board {
 public:
  static constexpr const char* kNewDroneTemplate = "Boards/Popup_Common/Popup_NewDrone";
  static constexpr int kFocusArrowPool = 90006, kRingPool = PooledMarks::kFocusRing;
  static constexpr engine::Vector2 kActionSize{2.4f, 1.1f};  // the board's action buttons; their rings sit on a corner
  static constexpr float kExpBarWidth = 4.12f, kExpBarHeight = 0.65f, kCardBarWidth = 3.1f;
  static constexpr float kStarSize = 1.28f;
  static constexpr const char* kTutDrone2Key = "TUT_DRONE2";

  // ---- scene data: grid and display ----
  engine::Ref<engine::TextLabel> textTitle;  // names the slot the board was opened for
  std::vector<engine::Ref<Cell>> cells;      // grid index order
  engine::Ref<engine::GameObject> cellSelected, popupPlayer;
  std::vector<engine::Ref<Cell>> cellInPopup;  // slot 0 and 1
  engine::Ref<engine::TextLabel> textDispName, textDispRank, textDispLevel, textDispDamage, textDispAbiInfo,
      textExpProgress, textCardProgress, textUpgradeCostCoins, textUpgradeCostGems, textUnlock, textUnlockNow,
      textTimeStars, textTimeOnPopup, text_Description;
  std::vector<engine::Color> allRankColors;                   // by rank 0..6
  std::vector<engine::Ref<engine::SpriteRenderer>> allStars;  // the rating, each with a child sprite of the same size
  engine::Ref<engine::Transform> parentPlayerDemo;            // one demo per drone, in id order
  engine::Ref<engine::SpriteRenderer> lightCoverRenderer, rankLightCoverRenderer, expProgressRenderer,
      cardProgressRenderer;
  engine::Ref<engine::GameObject> parentExp, dotCraft;
  engine::Ref<engine::anim::Animator> textExpAnim;  // optional: "Pop"
  // ---- skill panel ----
  engine::Ref<engine::Transform> panelMain, parentAbilities;  // a child of parentAbilities per skill level
  engine::Vector3 panelTopPosition, panelBotPosition;
  engine::Ref<engine::SpriteRenderer> arrowRenderer, iconSkillRenderer;
  engine::Ref<engine::GameObject> tipCover, tipFx, fxAbiSelected, skillEfx;
  std::vector<engine::Ref<engine::GameObject>> allAbilityButtons;
  std::vector<engine::Ref<engine::SpriteRenderer>> allIconAbilityLevels, iconDARenderers;
  engine::Ref<engine::TextLabel> textAbiName, textAbiTip, textAbiInfo;
  engine::Ref<Player_Ability> playerAbiAttack;  // optional: the skill's demonstration
  // ---- actions ----
  engine::Ref<engine::GameObject> btnUpByCoins, btnUpByGems, btnCraft2, btnOpenCraft, btnSelect, btnRemove, btnUnlock,
      btnUnlockNow, btnTry, popupTryNow, popupCraft, btnCraft, btnSwitch, btnBack;
  engine::Ref<engine::SpriteRenderer> btnOpenCraftRenderer;
  engine::Ref<Popup_DroneCraft> popupCraftScript;
  engine::Ref<engine::anim::Animator> craftAnim;                    // optional: "NoCards"
  std::vector<engine::Ref<engine::anim::Animator>> allUnlockAnims;  // optional: "Pop"

  // The slot whose drone the next showing selects (-1 keeps the selection); Back's board; the
  // next showing selects the drone on trial.
  static int& slotDefault();
  static BoardID& backBoard();
  static bool& goTrial();
  static std::string GetDroneStringName(int id);

  void Awake() override;
  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;

  // ---- grid and display (Board_Drones.cpp) ----
  void Refresh();
  void OnPressedButtonCell(int gridIndex);
  void OnPressedButtonBack();
  void OnPressedButtonTip();
  void OnPressedButtonAbility(int skillLevel);
  void OnPressedButtonTry();
  void OnPressedButtonExitPopupTry();
  int cellIndexCurrent() const { return selectedId; }
  int GetIndexCell(int id) const;
  bool expanded() const { return expanded_; }

  // ---- actions (Board_DronesActions.cpp) ----
  void OnPressedButtonUpByCoins();
  void OnPressedButtonUpByGems();
  void OnPressedButtonOpenCraftPopup();
  void OnPressedButtonCraft();
  void OnPressedButtonExitCraftPopup();
  void OnPressedButtonBuyCards();
  void NoCards();
  void OnPressedButtonSelect();
  void OnPressedButtonSlotSelect(int slot);
  void OnPressedButtonRemove();
  void OnPressedButtonExitPopupSelect();
  void OnPressedButtonUnlock();
  void OnPressedButtonUnlockNow();
  // The unlock offer of drone `id` was granted: owned (shown at `level`), announced, and the
  // offer's VIP points added.
  void UnlockByOffer(int id, int level, int vipPoints);
  Popup_NewPlayer* popup_NewPlayer();

  // ---- guidance (Board_DronesGuidance.cpp) ----
  void CheckFocus();
  void HideFocus();
  engine::GameObject* focusArrow() const { return efxFocusButton.get(); }
  engine::GameObject* focusUnlockRing() const { return focusUnlock.get(); }

 private:
  // Board_Drones.cpp
  static engine::Sprite CellSprite(int id);  // by owned rank, locked while not owned
  static engine::Sprite DroneSprite(int id);
  void Select(int gridIndex);
  void DrawCell(int gridIndex);
  void SetActiveButtons();
  void SetPlayerInfo();
  void SetPlayerDemo();
  void SetupMainPanel();
  void SetAbilityInfo(int id, int skillLevel);
  void UpdateInfomations();
  void RefreshContent();
  void SetUpgradeCost();
  engine::Routine IESetStars(int id);
  engine::Routine CheckUnlockStarButton(int id);
  // Board_DronesActions.cpp
  void SetPopupCraft();
  void SetPopupPlayer();
  void AfterUnlock(int id);
  void AnnounceNewDrone(int id);
  void CheckVip(int points);
  void NoStar(int price);
  void NoExp();
  // A level-up's answer: the refusal's notice, or the display's refresh; the prices again.
  void AfterLevelUp(DroneActions::Outcome outcome);
  void Redraw(int id);
  // Board_DronesGuidance.cpp
  void PlaceArrow(engine::GameObject& target);
  void HideArrow();
  void ArrowToEquipStart();
  void TutorialStepOneOnRefresh();
  void TutorialStepFiveOnSlotPopup();
  void TutorialStepFiveOnSlotChosen();
  engine::Routine CheckUpgradeDrone1();
  engine::Routine CheckUnlockDrone2();
  engine::GameObject* Ring(engine::Ref<engine::GameObject>& ring, engine::GameObject& parent, engine::Vector3 at);

  std::vector<DroneCatalogue::Player_Info> allDataPlayers;
  int selectedId = 0;
  bool expanded_ = false;
  bool activeCraft = false;
  engine::RoutineHandle checkButton, changeNameCoroutine, setStarCoroutine, fadeDisplayerCoroutine, upgradeDrone1,
      unlockDrone2;
  engine::Ref<Popup_NewPlayer> popup_NewPlayerObj;
  engine::Ref<engine::GameObject> efxFocusButton, focusUnlock, focusSelect;
  std::array<engine::Ref<engine::GameObject>, 2> fcSlots;
};
