/*
 * Films one scene: it checks the numbers, builds a headless engine limited to the wanted frame
 * count, loads the scene, hangs the recorder on an object of its own and runs the loop to its end.
 * Success is then judged by the PNG files found in the recorder's output folder.
 */
#include "app/devtools/CaptureScene.h"

#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "game/devtools/recorder/Capture.h"

namespace devtools_app {

CaptureOutcome CaptureScene(const CaptureSettings& settings) {
  CaptureOutcome outcome;
  if (settings.frames < 1 || settings.frameRate < 1 || settings.sizeMultiplier < 1) {
    outcome = {2, {}, 0, "frames, rate and size must be at least 1"};
    return outcome;
  }
  engine::EngineOptions options;
  options.headless = true;
  options.frames = settings.frames;
  options.dataDir = settings.dataDir;
  engine::Engine engine(options);
  app::DefineGameScenes();
  if (settings.scene < 0 || settings.scene >= engine::SceneManager::sceneCountInBuildSettings()) {
    outcome = {2, {}, 0, "there is no scene " + std::to_string(settings.scene)};
    return outcome;
  }
  engine.world().scenes().LoadScene(settings.scene);
  // The recorder outlives the scene changes it films.
  engine::GameObject& recorder = engine::GameObject::Create("Capture");
  engine.world().DontDestroyOnLoad(recorder);
  auto& capture = recorder.AddComponent<Capture>();
  capture.folder = settings.folder;
  capture.frameRate = settings.frameRate;
  capture.sizeMultiplier = settings.sizeMultiplier;
  const int code = engine.Run();
  outcome.folder = capture.outputFolder();
  // A folder that cannot be opened gives an end iterator instead of an exception, so it counts as
  // 0 shots and the run is reported as failed.
  std::error_code ignored;
  if (!outcome.folder.empty())
    for (const auto& entry : std::filesystem::directory_iterator(outcome.folder, ignored))
      if (entry.path().extension() == ".png") ++outcome.shots;
  // A good exit code from the engine is not enough: 49 pictures for 50 frames still gives 1.
  outcome.code = code != 0 || outcome.shots != settings.frames ? 1 : 0;
  if (outcome.code != 0)
    outcome.error = "wrote " + std::to_string(outcome.shots) + " of " + std::to_string(settings.frames) + " frames";
  return outcome;
}

}  // namespace devtools_app
