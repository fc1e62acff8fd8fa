#pragma once
// An identifier that a stand-in makes once per data directory and keeps there (the device's
// unique id, the games-service player's id): random hex text in the file <name>.id, read
// again on every later run (any case; the id is lower case). A file that holds no id is said
// and kept aside as <name>.id.damaged-<n> before a new id is made; one that cannot be written
// or moved aside gives an id for this run only.
#include <filesystem>
#include <string>

namespace engine {

std::string StableId(const std::filesystem::path& dataDirectory, const std::string& name);

}  // namespace engine
