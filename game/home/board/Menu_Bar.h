#pragma once
// The menu bar under the home scene's boards: home, cards, quests, shop and the drop items. The cards button
// opens the combo board unless it is locked (then the coming-soon notice) or already shown.
// Every second of real time it sets the notice dots of the home, quest and shop buttons. Its
// buttons hide while the log-in board is opened on its time rewards, and show again when that
// board closes or another board opens in its place.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardID.h"

namespace engine {
class GameObject;
}

class Menu_Bar : public engine::Component {
 public:
  // ---- scene data ----
  bool cardsLocked = false;  // locked, the first button shows the coming-soon notice instead of the combo board
  engine::Ref<engine::GameObject> bar;  // the buttons
  engine::Ref<engine::GameObject> markHome;
  engine::Ref<engine::GameObject> markQuest;
  engine::Ref<engine::GameObject> markShop;

  void Start() override;
  void OnEnable() override;

  void OnPressedButtonOpenBoardCards();
  void OnPressedButtonHome();
  void OnPressedButtonQuest();
  void OnPressedButtonShop();
  void OnPressedButtonDropItems();

 private:
  void Open(BoardID board);
  void OnBoardOpened(const BoardEvent& opened);
  void OnBoardClosed(BoardID closed);
  engine::Routine ShowMarkers();
};
