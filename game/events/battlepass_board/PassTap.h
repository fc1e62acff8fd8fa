#pragma once
// What a tap on a pass row's reward box does, the same on both pass boards: a reached free
// reward is taken (with its copy for players who take copies free), a taken one offers its copy
// for a rewarded video; a VIP-row reward is taken while the row is open.
#include <functional>

#include "game/events/battlepass_board/PassTrack.h"

namespace PassTap {

// Takes rewards through the board's collect sweep and shows them.
using Collect = std::function<void(int row, PassColumn column, int multiple, bool video)>;

// `reached` is the highest reached row; `noVideo` runs when a copy needs a video and none is ready.
void Free(const PassTrack& track, int row, int reached, const Collect& collect, const std::function<void()>& noVideo);
// False when the VIP row is not open: the board offers it instead.
bool Vip(const PassTrack& track, int row, int reached, const Collect& collect);

}  // namespace PassTap
