/*
 * Switches the tech lab between its basic and talent tabs and decides where Back leads. OpenBoard
 * refills both views before picking a tab, and the tab handlers finish in CheckFocus, which a
 * GRUpdate event also runs. The requested tab and the talent-seen flag live in run state rather
 * than in the board object, while isTabTalent belongs to the board.
 */
#include "game/upgrades/techlab_board/Board_TechLab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/techlab/TechLabActions.h"
#include "game/upgrades/techlab_board/Tech_Basic.h"
#include "game/upgrades/techlab_board/Tech_TalentView.h"

namespace {

struct TechLabStatics {
  int tab = 0;
  bool isOpenTabTalent = false;
};
TechLabStatics& Statics() { return foundation::RunState<TechLabStatics>(); }

}  // namespace

BoardID& Board_TechLab::backBoard() { return TechLabRequest::backBoard(); }
int& Board_TechLab::tab() { return Statics().tab; }
bool& Board_TechLab::isOpenTabTalent() { return Statics().isOpenTabTalent; }

void Board_TechLab::Awake() {
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this] { CheckFocus(); });
}

void Board_TechLab::OpenBoard() {
  gameObject().SetActive(true);
  if (techBasic) techBasic->Init();
  if (techTalent) techTalent->Init();
  if (tab() == 1) {
    // The request is used up before the tab opens, so the next opening starts on the basic tab
    // unless it is set again.
    tab() = 0;
    OnPressedButtonTabTalent();
  } else {
    OnPressedButtonTabBasic();
  }
  CheckFocus();
}

void Board_TechLab::CloseBoard() { gameObject().SetActive(false); }

void Board_TechLab::OnPressedButtonTabTalent() {
  isOpenTabTalent() = true;
  isTabTalent = true;
  Show(tabTalent, true);
  Show(tabBasic, false);
  Show(tabMenu, false);
  CheckFocus();
}

void Board_TechLab::OnPressedButtonTabBasic() {
  Show(tabMenu, true);
  Show(tabBasic, true);
  Show(tabTalent, false);
  isTabTalent = false;
  CheckFocus();
}

void Board_TechLab::OnPressedButtonBack() {
  if (isTabTalent) {
    OnPressedButtonTabBasic();
    return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
  // Reset after the event has been built from it, otherwise Back would lead home every time.
  backBoard() = BoardID::BoardHome;
}

void Board_TechLab::CheckFocus() {
  Show(focusTalentTabObject, TechLabActions::IsCanUpgradeTalent() && !isTabTalent && !isOpenTabTalent());
}
