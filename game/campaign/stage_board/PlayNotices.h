#pragma once
// The notices that every board starting a run shows before it: not enough energy (confirm
// opens the energy shop) and the stronger-ship advice (confirm opens the tech lab). All go to
// the scene's shared notice; without one nothing is shown.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ui/boards/BoardID.h"

namespace PlayNotices {

// "txt_notenoughenergy": confirm opens BoardShopEnergy over the board, which it goes back to.
void NoEnergy(engine::Component& board);

// The two buttons of the advice; a board may have neither.
struct AdviceButtons {
  engine::Ref<engine::GameObject> upgrade;
  engine::Ref<engine::GameObject> playAnyway;
};

// What an asking board adds to the advice: `toLab` runs on its confirm just before the tech lab
// opens, `closed` after it closed, whichever button closed it.
struct AdviceHooks {
  std::function<void()> toLab;
  std::function<void()> closed;
};

// "txt_getstrongest": counts the showing ("CountOpen"); the first time ever ("FirstGetPower"
// 0) only the upgrade button shows, centred, later it mirrors the play-anyway button and both
// show. Confirm opens the tech lab (BoardUpgrades), whose Back returns to `from`, the asking
// board; closing it calls `dismissed`, which is also called at once when the scene has no notice.
void GetStrongest(engine::Component& board, BoardID from, const AdviceButtons& buttons, std::function<void()> dismissed,
                  std::function<void()> toLab = {});

// The checks before a run starts: without energy the energy notice; else AdviseOrPlay.
void BeforePlay(engine::Component& board, BoardID from, bool hasEnergy, const AdviceButtons& buttons, bool& adviceDismissed,
                const std::function<void()>& play, const AdviceHooks& hooks = {});
// For a ship weaker than advised, the advice until the player dismissed it once
// (`adviceDismissed`, set by its closing, before `hooks.closed`); else `play`.
void AdviseOrPlay(engine::Component& board, BoardID from, const AdviceButtons& buttons, bool& adviceDismissed,
                  const std::function<void()>& play, const AdviceHooks& hooks = {});

// A notice of the board's own with its header and info keys; closing it calls `exit`.
void Show(const char* header, const char* info, std::function<void()> confirm, std::function<void()> exit = {});

}  // namespace PlayNotices
