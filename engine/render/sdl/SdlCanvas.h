#pragma once
// Where the SDL renderer draws: a window (through a texture of the screen's size, shown
// scaled to fit the window) or an offscreen surface that needs no display at all.
#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

class SdlCanvas {
 public:
  // nullptr with the reason in `error` when SDL cannot make it.
  static std::unique_ptr<SdlCanvas> OpenWindow(const std::string& title, int screenWidth, int screenHeight,
                                               std::string& error);
  static std::unique_ptr<SdlCanvas> OpenOffscreen(int screenWidth, int screenHeight, std::string& error);
  ~SdlCanvas();
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // The frame has this size already.
  bool Fits(int screenWidth, int screenHeight) const { return screenWidth == width_ && screenHeight == height_; }
  // Makes the screen-sized target current (remade when the screen size changed).
  bool BeginFrame(int screenWidth, int screenHeight, std::string& error);
  // Shows the frame in the window (nothing offscreen).
  void Present();
  // Whether showing a frame waits for the display's vertical sync (windows only).
  void SetVSync(bool on);
  // The last frame drawn, top row first.
  Image ReadPixels() const;

 private:
  SdlCanvas() = default;
  bool MakeTarget(int width, int height, std::string& error);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;   // window: the frame at screen size
  SDL_Surface* surface_ = nullptr;  // offscreen: the frame itself
  int width_ = 0, height_ = 0;
  bool ownsVideo_ = false;
};

}  // namespace engine::sdl
