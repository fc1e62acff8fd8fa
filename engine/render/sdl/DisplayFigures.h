#pragma once
// The display's density and current mode, as SDL reports them, into the device figures.
#include "engine/core/AppInfo.h"

namespace engine::sdl {

// False (the figures unchanged) when there is no display to ask, as in a headless run.
bool ReadDisplayFigures(AppInfo& app);

}  // namespace engine::sdl
