#pragma once
// The running engine: owns the world and the platform layers and steps frames in order.
// Engine::Frame in Engine.cpp is the one place that says what happens in a frame.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineOptions.h"
#include "engine/runtime/FramePacer.h"

namespace engine {

class DeviceStore;
class InputSource;
class PlatformServices;
namespace sdl {
class SdlRenderer;
}

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  // Where a run on these options keeps its progress: the options' data folder, or the
  // application's default one.
  static std::filesystem::path DataFolder(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  World& world() { return world_; }
  const EngineOptions& options() const { return options_; }

  // One frame.
  void Frame();
  // Frames until a quit is asked or the frame/second limit of the options is reached.
  int Run();
  void RequestQuit() { quitRequested_ = true; }
  // Application focus and pause, from the platform: components are told and the store is flushed.
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);
  bool quitRequested() const { return quitRequested_; }
  int framesRun() const { return framesRun_; }

 private:
  bool LimitReached() const;
  void PollInput();
  void OpenRenderer();
  // A window keeps to the application's vertical sync or target frame rate.
  void PaceWindowFrame();
  bool WriteScreenshot();
  // The screenshots game code asked for this frame (a headless run opens its offscreen
  // surface for the first).
  void WriteRequestedScreenshots();

  EngineOptions options_;
  World world_;
  std::unique_ptr<FrameClock> clock_;
  DeviceStore* store_ = nullptr;                            // owned by the world's services
  PlatformServices* platform_ = nullptr;                    // owned by the world's services
  std::vector<std::unique_ptr<InputSource>> inputSources_;  // the window's events, the input script
  std::unique_ptr<sdl::SdlRenderer> renderer_;              // the window, or offscreen for a headless screenshot
  bool vSyncOn_ = true;                                     // as the window was opened
  FramePacer pacer_;
  bool startFailed_ = false;  // the run cannot start (its input script was not understood)
  bool quitRequested_ = false;
  int framesRun_ = 0;
};

}  // namespace engine
