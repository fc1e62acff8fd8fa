// The game executable: in a window, or headless with a fixed frame rate, from the start-up
// scene.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Engine.h"
#include "engine/services/store/DataFolderLock.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::ParsedOptions parsed = engine::ParseEngineOptions(args);
  if (parsed.helpAsked) {
    std::fputs(engine::EngineUsage(), stdout);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "game: %s\n%s", parsed.error.c_str(), engine::EngineUsage());
    return 2;
  }

  // A write past the file-size limit fails as on a full disk, and is said, instead of ending
  // the game without a word.
  std::signal(SIGXFSZ, SIG_IGN);

  // One game process per data folder: two would each save over the other's progress.
  std::string lockProblem;
  const auto folderLock = engine::DataFolderLock::Take(engine::Engine::DataFolder(parsed.options), lockProblem);
  if (!folderLock) {
    std::fprintf(stderr, "game: %s; close it first, or give this one its own folder with --data-dir\n",
                 lockProblem.c_str());
    return 1;
  }
  if (!lockProblem.empty()) engine::Log::Warning("game: " + lockProblem);

  engine::Engine engine(parsed.options);
  app::DefineGameScenes();
  engine.world().scenes().LoadScene(0);
  int code = engine.Run();
  engine::Log::Info("game: ran " + std::to_string(engine.framesRun()) + " frames");
  return code;
}
