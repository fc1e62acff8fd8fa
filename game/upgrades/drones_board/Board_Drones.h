#pragma once
// The drone hangar (BoardDrones): the catalogue in a grid, the selected drone's name, rank,
// level, attack, experience and cards, and its actions: the wingman slots (a second tap on an
// owned drone equips it, the slot popup, Remove), level-ups for coins and experience or gems,
// craft and evolution, and the unlocks with the star offer's countdown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"
#include "game/upgrades/drones/DroneActions.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class Cell;

class Board_Drones : public Board {
 public:
  // ---- scene data ----
  std::vector<engine::Ref<Cell>> cells;  // grid index order
  engine::Ref<engine::GameObject> cellSelected, popupPlayer;
  std::vector<engine::Ref<Cell>> cellInPopup;  // slot 0 and 1
  engine::Ref<engine::TextLabel> textDispName, textDispRank, textDispLevel, textDispDamage, textExpProgress, textCardProgress,
      textUpgradeCostCoins, textUpgradeCostGems, textUnlock, textUnlockNow, textTimeStars, text_Description;
  engine::Ref<engine::GameObject> btnUpByCoins, btnUpByGems, btnCraft2, btnOpenCraft, btnSelect, btnRemove, btnUnlock,
      btnUnlockNow, btnTry;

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

  void Refresh();
  void OnPressedButtonCell(int gridIndex);
  void OnPressedButtonBack();
  void OnPressedButtonUpByCoins();
  void OnPressedButtonUpByGems();
  void OnPressedButtonCraft();
  void OnPressedButtonSelect();
  void OnPressedButtonSlotSelect(int slot);
  void OnPressedButtonRemove();
  void OnPressedButtonExitPopupSelect();
  void OnPressedButtonUnlock();
  void OnPressedButtonUnlockNow();

  int cellIndexCurrent() const { return selectedId; }
  int GetIndexCell(int id) const;

 private:
  void Select(int gridIndex);
  // The shared notice of a refused action, then the selected drone's cell and display again.
  void AfterAction(DroneActions::Outcome outcome);
  void DrawCell(int gridIndex);
  void SetActiveButtons();
  void SetPlayerInfo();
  void SetPopupPlayer();
  engine::Routine CheckUnlockStarButton(int id);

  std::vector<DroneCatalogue::Player_Info> allDataPlayers;
  int selectedId = 0;
  engine::RoutineHandle checkButton;
};
