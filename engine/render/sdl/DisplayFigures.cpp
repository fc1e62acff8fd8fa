/*
 * Asks SDL for the first display's mode and density and copies them into AppInfo, running the
 * video subsystem just for the question when it was not started already.
 */
#include "engine/render/sdl/DisplayFigures.h"

#include <SDL.h>

namespace engine::sdl {

bool ReadDisplayFigures(AppInfo& app) {
  const bool started = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_DisplayMode mode{};
  const bool read = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
  if (read) {
    app.displayWidth = mode.w;
    app.displayHeight = mode.h;
    // SDL gives 0 for an unspecified rate; the earlier value then stays.
    if (mode.refresh_rate > 0) app.displayRefreshRate = mode.refresh_rate;
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) app.screenDpi = dpi;
  }
  if (!started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return read;
}

}  // namespace engine::sdl
