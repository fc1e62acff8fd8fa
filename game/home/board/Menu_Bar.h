#pragma once
// The menu bar under the home scene's boards: home, cards, quests and shop. The cards button
// opens the combo board unless it is locked (then the coming-soon notice) or already shown.
#include "engine/core/Component.h"
#include "game/ui/boards/BoardID.h"

class Menu_Bar : public engine::Component {
 public:
  // ---- scene data ----
  bool cardsLocked = true;  // the combo board comes with the packs

  void OnPressedButtonOpenBoardCards();
  void OnPressedButtonHome();
  void OnPressedButtonQuest();
  void OnPressedButtonShop();

 private:
  void Open(BoardID board);
};
