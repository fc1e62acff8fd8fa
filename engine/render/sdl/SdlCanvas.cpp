/*
 * Owns the SDL objects a frame is drawn into, in one of two shapes. With a window, drawing goes to
 * a texture of the screen's size, which Present scales into the window; offscreen, a software
 * renderer draws straight into a surface. MakeTarget builds either one, at opening and again when
 * BeginFrame is given a new size. A frame is BeginFrame, then the drawing, then Present, and
 * ReadPixels can still fetch it afterwards.
 */
#include "engine/render/sdl/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The largest window of the screen's proportions that fits the desktop.
void FitWindow(int screenWidth, int screenHeight, int& w, int& h) {
  SDL_Rect usable{0, 0, screenWidth, screenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 720};
  // Takes at most 92% of the usable desktop and never enlarges: a 1080 x 1920 screen on a 1920 x
  // 1080 desktop gets the scale 0.5175 and a window of 559 x 994.
  double scale = std::min({1.0, 0.92 * usable.w / screenWidth, 0.92 * usable.h / screenHeight});
  w = std::max(1, static_cast<int>(screenWidth * scale + 0.5));
  h = std::max(1, static_cast<int>(screenHeight * scale + 0.5));
}

}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::OpenWindow(const std::string& title, int screenWidth, int screenHeight,
                                                 std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SdlError("cannot start SDL video (no display? try --headless)");
    return nullptr;
  }
  // Set once the start has worked, so on the error returns below the destructor stops video too,
  // and never stops what this canvas did not start.
  canvas->ownsVideo_ = true;
  // SDL reads this hint when a texture is created, so it has to be set before MakeTarget.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  int w = 0, h = 0;
  FitWindow(screenWidth, screenHeight, w, h);
  canvas->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
  if (!canvas->window_) {
    error = SdlError("cannot open the window");
    return nullptr;
  }
  canvas->renderer_ = SDL_CreateRenderer(
      canvas->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!canvas->renderer_)
    canvas->renderer_ = SDL_CreateRenderer(canvas->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!canvas->renderer_) {
    error = SdlError("cannot draw into the window");
    return nullptr;
  }
  if (!canvas->MakeTarget(screenWidth, screenHeight, error)) return nullptr;
  return canvas;
}

std::unique_ptr<SdlCanvas> SdlCanvas::OpenOffscreen(int screenWidth, int screenHeight, std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas());
  if (!canvas->MakeTarget(screenWidth, screenHeight, error)) return nullptr;
  return canvas;
}

bool SdlCanvas::MakeTarget(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "the screen size " + std::to_string(width) + " x " + std::to_string(height) + " cannot be drawn";
    return false;
  }
  if (window_) {
    // The window keeps its renderer through a change of size, so textures made with it stay valid;
    // only the frame texture is replaced.
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) {
      error = SdlError("cannot make the frame texture");
      return false;
    }
    int w = 0, h = 0;
    FitWindow(width, height, w, h);
    SDL_SetWindowSize(window_, w, h);
  } else {
    // A software renderer is bound to its one surface, so a new size needs a new pair. Destroying
    // the renderer also destroys its textures: whoever holds some must let them go before this
    // runs.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
      error = SdlError("cannot make the offscreen surface");
      return false;
    }
  }
  // Stored only on success, so after a failure a second request for the same new size tries again.
  width_ = width;
  height_ = height;
  return true;
}

bool SdlCanvas::BeginFrame(int screenWidth, int screenHeight, std::string& error) {
  if ((screenWidth != width_ || screenHeight != height_) && !MakeTarget(screenWidth, screenHeight, error)) return false;
  // Present leaves the window as the render target, so each frame has to select the texture again.
  if (target_) SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void SdlCanvas::SetVSync(bool on) {
  if (window_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

void SdlCanvas::Present() {
  if (!window_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // The smaller ratio keeps the proportions, and the rest stays black: a 1080 x 1920 frame in a
  // 540 x 1000 window is scaled by 0.5 to 540 x 960, with 20 pixels above and below.
  double scale = std::min(static_cast<double>(w) / width_, static_cast<double>(h) / height_);
  SDL_Rect dst{0, 0, static_cast<int>(width_ * scale), static_cast<int>(height_ * scale)};
  dst.x = (w - dst.w) / 2;
  dst.y = (h - dst.h) / 2;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

Image SdlCanvas::ReadPixels() const {
  Image image(width_, height_);
  // After Present the window is the current target, so the frame texture is selected before
  // reading.
  if (target_) SDL_SetRenderTarget(renderer_, target_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The image rows are packed, 4 bytes a pixel with no gap, hence the row length.
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4);
  return image;
}

SdlCanvas::~SdlCanvas() {
  // Each object goes before the one it depends on: texture, renderer, then the surface or window,
  // and the video subsystem last.
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::sdl
