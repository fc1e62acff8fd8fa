#pragma once
// Checks a libpq connection string ("host=... dbname=..." or "postgresql://...") before it is
// used. What it leaves out, libpq takes from its environment: PGHOST, PGPORT, PGDATABASE,
// PGUSER, a service (PGSERVICE, PGSERVICEFILE or ~/.pg_service.conf) and the password file
// (PGPASSFILE or ~/.pgpass). A password inside the string is refused: a command line is
// visible to every user of the machine.
#include <optional>
#include <string>

namespace engine::database {

// Empty when the string can be used; otherwise what is wrong with it, never quoting its
// values (a refused string may hold a password).
std::optional<std::string> ConnectionStringProblem(const std::string& connection);

}  // namespace engine::database
