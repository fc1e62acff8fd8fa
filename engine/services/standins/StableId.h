#pragma once
// An identifier that a stand-in makes once per data directory and keeps there (the device's
// unique id, the games-service player's id): random hex text in the file <name>.id, read
// again on every later run. A file that cannot be written gives an id for this run only.
#include <filesystem>
#include <string>

namespace engine {

std::string StableId(const std::filesystem::path& dataDirectory, const std::string& name);

}  // namespace engine
