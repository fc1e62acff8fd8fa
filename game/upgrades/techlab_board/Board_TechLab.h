#pragma once
// The tech lab board (BoardUpgrades): the basic tab with the five basic stats and the lab's
// level, and the talent tab. Boards that open it set `backBoard` first; Back (or the back
// key) returns there, from the talent tab to the basic tab first.
#include "engine/core/Component.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

namespace engine {
class GameObject;
}
class Tech_Basic;
class Tech_TalentView;

class Board_TechLab : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> tabBasic, tabTalent, tabMenu, focusTalentTabObject;
  engine::Ref<Tech_Basic> techBasic;
  engine::Ref<Tech_TalentView> techTalent;

  // Where Back leads (BoardHome after each Back); 1 opens the talent tab once; the talent tab
  // was opened since the game started.
  static BoardID& backBoard();
  static int& tab();
  static bool& isOpenTabTalent();

  void Awake() override;
  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonTabTalent();
  void OnPressedButtonTabBasic();
  void OnPressedButtonBack();
  void CheckFocus();
  bool isTabTalent = false;
};
