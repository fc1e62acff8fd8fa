#pragma once
// The notices that every board starting a run shows before it: not enough energy (confirm
// opens the energy shop) on the scene's shared notice, and the stronger-ship advice (confirm
// opens the tech lab, play anyway runs the board's own step) on the advice notice. Without
// the notice nothing is shown.
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/boards/BoardID.h"

namespace PlayNotices {

// "txt_notenoughenergy": confirm opens BoardShopEnergy over the board, which it goes back to.
void NoEnergy(engine::Component& board);

// What an asking board adds to the advice: `playAnyway`, its play-anyway step, runs on the
// advice's play-anyway button while the advice still shows; `toLab` runs on its confirm just
// before the tech lab opens, `closed` after it closed, whichever button closed it.
struct AdviceHooks {
  std::function<void()> playAnyway;
  std::function<void()> toLab;
  std::function<void()> closed;
};

// "txt_getstrongest" on the scene's advice notice (AdviceNotice): counts the showing
// ("CountOpen"); the first time ever ("FirstGetPower" 0) only the upgrade button shows,
// centred, later play anyway beside it, which runs `playAnyway`. Confirm runs `toLab`, then
// opens the tech lab (BoardUpgrades), whose Back returns to `from`, the asking board; closing it
// calls `dismissed`, which is also called at once when the scene has no advice notice.
void GetStrongest(engine::Component& board, BoardID from, std::function<void()> dismissed,
                  std::function<void()> playAnyway, std::function<void()> toLab = {});

// The checks before a run starts: without energy the energy notice; else AdviseOrPlay.
void BeforePlay(engine::Component& board, BoardID from, bool hasEnergy, bool& adviceDismissed,
                const std::function<void()>& play, const AdviceHooks& hooks);
// For a ship weaker than advised, the advice until the player dismissed it once
// (`adviceDismissed`, set by its closing, before `hooks.closed`); else `play`.
void AdviseOrPlay(engine::Component& board, BoardID from, bool& adviceDismissed, const std::function<void()>& play,
                  const AdviceHooks& hooks);
// Hides the advice without its closing steps (a board whose play anyway shows a notice of its own).
void HideAdvice();
// Closes whichever of these notices shows (the shared notice first, then the advice) as its close
// button would, for a board's Escape; false when none shows.
bool CloseShown();

// A notice of the board's own with its header and info keys; closing it calls `exit`.
void Show(const char* header, const char* info, std::function<void()> confirm, std::function<void()> exit = {});

}  // namespace PlayNotices
