#pragma once
// Loads the online configuration node "GameConfig" once per run:
//
//   LoadGameConfig::GetGameConfig([](bool loaded) { ... });
//
// Answers true at once when a configuration was already applied, false at once without a
// network, and otherwise after the node has been read and applied (false when the read failed,
// the node is missing or it is not the record). The answer always comes on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class LoadGameConfig {
 public:
  static void GetGameConfig(std::function<void(bool)> success = {});

  // Reads one node of the online database once and answers, on the main thread, with its raw
  // JSON ("null" when it does not exist) or with nothing when the read failed.
  using NodeAnswer = std::function<void(std::optional<std::string> rawJson)>;
  using NodeReader = std::function<void(std::string_view path, NodeAnswer answer)>;
  // Until the backend's database access installs its own reader for the run, the engine's
  // database client registered with the world is asked directly.
  static void SetNodeReader(NodeReader reader);
};
