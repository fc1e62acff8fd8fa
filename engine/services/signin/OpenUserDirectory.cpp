/*
 * Chooses the account store from the database settings: a connection string, when set, wins over
 * the data directory, and without one the accounts are kept in the embedded database file.
 */
#include "engine/services/signin/OpenUserDirectory.h"

#include "engine/services/signin/PostgresUserDirectory.h"
#include "engine/services/signin/SqliteUserDirectory.h"

namespace engine::signin {

std::shared_ptr<UserDirectory> OpenUserDirectory(const database::DatabaseSettings& settings) {
  if (settings.connectionString) return std::make_shared<PostgresUserDirectory>(*settings.connectionString);
  return std::make_shared<SqliteUserDirectory>(database::EmbeddedDatabaseFile(settings.dataDirectory),
                                               settings.dataDirectory);
}

}  // namespace engine::signin
