#include "engine/runtime/Engine.h"

#include "engine/core/Random.h"
#include "engine/services/store/SqliteDeviceStore.h"

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (options_.headless)
    clock_ = std::make_unique<FixedFrameClock>();
  else
    clock_ = std::make_unique<RealFrameClock>();
  Random::Global().Seed(options_.seed);
  if (!options_.dataDir.empty()) world_.app().persistentDataPath = options_.dataDir;
  store_ = &world_.services().Set<DeviceStore>(std::make_unique<SqliteDeviceStore>(world_.app().persistentDataPath));
}

Engine::~Engine() {
  world_.NotifyQuit();
  store_->Flush();
}

void Engine::SetFocus(bool hasFocus) {
  world_.NotifyFocus(hasFocus);
  if (!hasFocus) store_->Flush();
}

void Engine::SetPaused(bool paused) {
  world_.NotifyPause(paused);
  if (paused) store_->Flush();
}

void Engine::Frame() {
  int physicsSteps = 0;
  world_.BeginFrame(clock_->NextDelta(), physicsSteps);

  // Answers from worker threads reach game state here, on the main thread.
  world_.mainThread().Drain();
  world_.RunPendingStarts();

  // Physics steps: as many 0.02 s steps as the scaled frame time owes (capped).
  for (int step = 0; step < physicsSteps; ++step) {
    world_.time().BeginFixedStep();
    world_.RunFixedUpdate();
    world_.routines().ResumeFixedStep();
    world_.time().EndFixedStep();
  }

  world_.RunPendingStarts();
  world_.RunUpdate();
  world_.invokes().Run();
  world_.routines().ResumeFrame();
  world_.RunLateUpdate();
  world_.routines().ResumeEndOfFrame();
  world_.FlushDestroys();
  store_->EndFrame();  // this frame's stored values are now durable
  world_.EndFrame();   // scene changes happen here
  ++framesRun_;
}

bool Engine::LimitReached() const {
  if (options_.frames && framesRun_ >= *options_.frames) return true;
  if (options_.seconds && world_.time().realtimeSinceStartup() + 1e-9 >= *options_.seconds) return true;
  return false;
}

int Engine::Run() {
  while (!quitRequested_ && !LimitReached()) Frame();
  return 0;
}

}  // namespace engine
