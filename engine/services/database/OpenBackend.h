#pragma once
// Picks the backend from the settings: the shared PostgreSQL database when a connection
// string is set (an empty one takes everything from libpq's environment), else the embedded
// one in the data directory.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/database/Backend.h"
#include "engine/services/database/Caller.h"
#include "engine/services/database/DatabaseRules.h"

namespace engine::database {

struct DatabaseSettings {
  std::filesystem::path dataDirectory;          // the embedded database file lives here
  std::optional<std::string> connectionString;  // libpq connection string of the shared database
  SessionVerifier verifySession;                // embedded: the in-process sign-in service
  // embedded: the rules judged for every request; none trusts every caller (an operator's
  // tool on the data directory). The shared server holds and judges its own rules.
  std::shared_ptr<const DatabaseRules> rules;
};

// The embedded database's file inside a data directory.
std::filesystem::path EmbeddedDatabaseFile(const std::filesystem::path& dataDirectory);

std::unique_ptr<Backend> OpenBackend(const DatabaseSettings& settings);

}  // namespace engine::database
