#pragma once
// How a run of the engine is set up: from the game's command line or from a test.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineOptions {
  bool headless = false;
  std::optional<int> frames;      // stop after this many frames
  std::optional<double> seconds;  // stop after this much real (headless: clock) time
  std::filesystem::path inputScript;
  std::uint32_t seed = 1;
  std::filesystem::path dataDir;     // empty: the application's default data path
  std::filesystem::path screenshot;  // written after the last frame
  // The shared PostgreSQL database's connection string (may be empty: all from libpq's
  // environment); none: the embedded database.
  std::optional<std::string> databaseConnection;
};

struct ParsedOptions {
  EngineOptions options;
  std::string error;  // empty when the command line was understood
  bool helpAsked = false;
};

ParsedOptions ParseEngineOptions(const std::vector<std::string>& args);
const char* EngineUsage();

}  // namespace engine
