/*
 * Chooses the backend by whether a connection string is present, not by what it holds; the session
 * verifier and the rules are handed to the embedded backend, while the PostgreSQL one gets the
 * connection string alone.
 */
#include "engine/services/database/OpenBackend.h"

#include "engine/services/database/PostgresBackend.h"
#include "engine/services/database/SqliteBackend.h"

namespace engine::database {

std::filesystem::path EmbeddedDatabaseFile(const std::filesystem::path& dataDirectory) {
  return dataDirectory / "realtime-database.sqlite";
}

std::unique_ptr<Backend> OpenBackend(const DatabaseSettings& settings) {
  if (settings.connectionString) return std::make_unique<PostgresBackend>(*settings.connectionString);
  return std::make_unique<SqliteBackend>(EmbeddedDatabaseFile(settings.dataDirectory), settings.verifySession,
                                         settings.rules);
}

}  // namespace engine::database
