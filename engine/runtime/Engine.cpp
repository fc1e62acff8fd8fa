#include "engine/runtime/Engine.h"

#include <thread>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioOutput.h"
#include "engine/core/AppQuit.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputState.h"
#include "engine/input/sdl/SdlInputSource.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/AnimatedRenderProperties.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/runtime/WindowAdScreen.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/DatabaseRules.h"
#include "engine/services/database/EmbeddedFileCheck.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/http/CurlHttpClient.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/store/SqliteDeviceStore.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// The embedded database judges its players by the game's rules document; one that cannot be
// read refuses them everything rather than trusting them.
std::shared_ptr<const database::DatabaseRules> EmbeddedDatabaseRules(const Resources& resources) {
  constexpr const char* kRules = "Online/DatabaseRules";
  try {
    return std::make_shared<const database::DatabaseRules>(
        database::DatabaseRules::Parse(database::Json::parse(resources.LoadText(kRules).value_or(""))));
  } catch (const std::exception& fault) {
    Log::Error(std::string("the online database refuses every player: its rules \"") + kRules +
               "\" cannot be read: " + fault.what());
    return std::make_shared<const database::DatabaseRules>(
        database::DatabaseRules::Parse(database::Json{{"rules", database::Json::array()}}));
  }
}

}  // namespace

std::filesystem::path Engine::DataFolder(const EngineOptions& options) {
  return options.dataDir.empty() ? AppInfo::DefaultDataPath(AppInfo().identifier) : options.dataDir;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (options_.headless) clock_ = std::make_unique<FixedFrameClock>();
  else clock_ = std::make_unique<RealFrameClock>();
  Random::Global().Seed(options_.seed);
  world_.app().persistentDataPath = DataFolder(options_);
  store_ = &world_.services().Set<DeviceStore>(std::make_unique<SqliteDeviceStore>(world_.app().persistentDataPath));
  // HTTP GETs (the network clock), answered through the main-thread queue.
  world_.services().Set<HttpClient>(std::make_unique<CurlHttpClient>(world_.mainThread()));
  world_.services().Set<NetworkReachability>(std::make_unique<NetworkReachability>());
  // The platform's stand-ins (sign-in, games service, ads, store, ...), set up by the data
  // folder's settings file; the accounts live where the online database does.
  const std::filesystem::path& data = world_.app().persistentDataPath;
  database::DatabaseSettings online{data, options_.databaseConnection, {}};
  if (!online.connectionString) database::KeepDamagedEmbeddedFileAside(database::EmbeddedDatabaseFile(data));
  platform_ = &world_.services().Set<PlatformServices>(std::make_unique<PlatformServices>(
      PlatformSetup{data, online, world_.resources().LoadText(InAppStore::kProductTable).value_or(""),
                    !options_.headless, options_.seed},
      StandInSettings::Load(data), world_.mainThread(),
      options_.headless ? nullptr : std::make_unique<WindowAdScreen>(world_)));
  // The online database: embedded in the data folder, or the shared server when one is named.
  // Its requests carry the signed-in user, whose session the storage checks.
  online.verifySession = platform_->SessionVerifier();
  if (!online.connectionString) online.rules = EmbeddedDatabaseRules(world_.resources());
  auto& onlineDatabase = world_.services().Set<database::Client>(
      std::make_unique<database::Client>(database::OpenBackend(online), world_.mainThread()));
  platform_->ConnectDatabase(onlineDatabase);

  // Input from the window's events, and from the input script when one is given.
  if (!options_.headless)
    inputSources_.push_back(std::make_unique<SdlInputSource>([this] {
      const ScreenSettings& screen = RenderWorld::Of(world_).screen();  // the window shows the whole screen
      return Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    }));
  if (!options_.inputScript.empty()) {
    InputScript::Loaded script = InputScript::Load(options_.inputScript);
    startFailed_ = !script.script;
    if (startFailed_) Log::Error(script.error);
    else inputSources_.push_back(std::move(script.script));
  }
  // Sound through SDL2_mixer in a window; headless runs keep the same playback state, silent.
  if (!options_.headless) AudioSystem::Of(world_).SetOutput(std::make_unique<SdlAudioOutput>());

  // Pictures: a window, or an offscreen surface for the screenshot of a headless run.
  RegisterAnimatedRenderProperties();
  RenderWorld::Of(world_).SeedParticles(options_.seed);
  if (!options_.headless || !options_.screenshot.empty()) OpenRenderer();
}

Engine::~Engine() {
  world_.NotifyQuit();
  store_->Flush();
  // The stand-ins go first: the sign-in service's thread tells the database client who is signed in.
  world_.services().Remove<PlatformServices>();
  // The mixer and the event queue close before the window does.
  AudioSystem::Of(world_).SetOutput(nullptr);
  inputSources_.clear();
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

  // Input first: what the window and the input script reported becomes this frame's state.
  PollInput();
  PointerEvents::Of(world_).Dispatch(world_);  // the interface's rectangles hear the pointer
  TextFocus::Of(world_).Dispatch(world_);      // the focused text field takes the typing

  // Answers from worker threads reach game state here, on the main thread.
  world_.mainThread().Drain();
  world_.RunPendingStarts();

  // Physics steps: as many 0.02 s steps as the scaled frame time owes (capped).
  for (int step = 0; step < physicsSteps; ++step) {
    world_.time().BeginFixedStep();
    world_.RunFixedUpdate();
    PhysicsWorld2D::Of(world_).Step(world_.time().fixedDeltaTime());  // contacts, then their notices
    world_.routines().ResumeFixedStep();
    world_.time().EndFixedStep();
  }

  world_.RunPendingStarts();
  world_.RunUpdate();
  world_.invokes().Run();
  world_.routines().ResumeFrame();
  anim::AnimationSystem::Advance(world_);  // animators and skeletons, with their clip events
  world_.RunLateUpdate();
  AudioSystem::Of(world_).Step(world_.time().unscaledDeltaTime());                  // playback follows real frame time
  if (renderer_ && !options_.headless) renderer_->Render(RenderWorld::Of(world_));  // what the cameras see
  WriteRequestedScreenshots();
  world_.routines().ResumeEndOfFrame();
  platform_->EndFrame(world_.time().unscaledDeltaTime());  // end-of-frame answers, the ad screen, the records
  world_.FlushDestroys();
  store_->EndFrame();  // writes that could not be saved when made are tried again
  world_.EndFrame();   // scene changes happen here
  ++framesRun_;
  if (AppQuit::Asked(world_)) RequestQuit();               // the game closes itself
  if (renderer_ && !options_.headless) PaceWindowFrame();  // headless runs step their fixed clock at once
}

bool Engine::LimitReached() const {
  if (options_.frames && framesRun_ >= *options_.frames) return true;
  if (options_.seconds && TimeState::Reached(world_.time().realtimeSinceStartup(), *options_.seconds)) return true;
  return false;
}

void Engine::PollInput() {
  InputState& input = InputState::Of(world_);
  std::vector<AppNotice> notices;
  for (auto& source : inputSources_) source->Poll(world_.time().frameCount(), input, notices);
  input.BeginFrame();
  for (AppNotice notice : notices) {
    switch (notice) {
      case AppNotice::Quit: RequestQuit(); break;
      case AppNotice::FocusGained: SetFocus(true); break;
      case AppNotice::FocusLost: SetFocus(false); break;
      case AppNotice::Paused: SetPaused(true); break;
      case AppNotice::Resumed: SetPaused(false); break;
    }
  }
}

void Engine::OpenRenderer() {
  using sdl::SdlRenderer;
  std::string error;
  auto target = options_.headless ? SdlRenderer::Target::Offscreen : SdlRenderer::Target::Window;
  renderer_ = SdlRenderer::Open(target, RenderWorld::Of(world_).screen(), world_.app().productName, error);
  if (!renderer_) {
    Log::Error("render: " + error);
    startFailed_ = true;
  }
}

void Engine::PaceWindowFrame() {
  const AppInfo& app = world_.app();
  const bool vSync = app.vSyncCount > 0;
  if (vSync != vSyncOn_) renderer_->SetVSync(vSyncOn_ = vSync);
  if (!vSync) std::this_thread::sleep_for(pacer_.WaitAfterFrame(FramePacer::Clock::now(), app.targetFrameRate));
}

bool Engine::WriteScreenshot() {
  if (options_.screenshot.empty() || !renderer_) return true;
  // Headless runs draw once, the world as the last frame left it; a window shows its last frame.
  if (options_.headless) renderer_->Render(RenderWorld::Of(world_));
  std::string error;
  if (!renderer_->SaveScreenshot(options_.screenshot, error)) {
    Log::Error("screenshot: " + error);
    return false;
  }
  Log::Info("screenshot: wrote " + options_.screenshot.string());
  return true;
}

void Engine::WriteRequestedScreenshots() {
  ScreenshotQueue& queue = ScreenshotQueue::Of(world_);
  if (queue.empty()) return;
  if (!renderer_ && !startFailed_) OpenRenderer();
  std::vector<ScreenshotQueue::Shot> shots = queue.Take();
  if (!renderer_) return;  // OpenRenderer said why
  if (options_.headless) renderer_->Render(RenderWorld::Of(world_));
  const Image frame = renderer_->Capture();
  for (const ScreenshotQueue::Shot& shot : shots) {
    std::string error;
    if (!WritePng(shot.path, ScaledUp(frame, shot.sizeMultiplier), error)) Log::Error("screenshot: " + error);
  }
}

int Engine::Run() {
  if (startFailed_) return 1;
  while (!quitRequested_ && !LimitReached()) Frame();
  return WriteScreenshot() ? 0 : 1;  // the last frame drawn
}

}  // namespace engine
