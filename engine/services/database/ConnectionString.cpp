#include "engine/services/database/ConnectionString.h"

#include <libpq-fe.h>

#include <cstring>
#include <memory>

namespace engine::database {

std::optional<std::string> ConnectionStringProblem(const std::string& connection) {
  char* error = nullptr;
  const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
      PQconninfoParse(connection.c_str(), &error), PQconninfoFree);
  if (!options) {
    // libpq's reason may quote a piece of the string, so it is not passed on.
    PQfreemem(error);
    return "the database connection string cannot be read: write it as key=value pairs or a postgresql:// URI";
  }
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    if (std::strcmp(option->keyword, "password") == 0 && option->val && *option->val) {
      return "the database connection string holds a password, which every user of the machine can read on "
             "the command line: put it in the password file (PGPASSFILE or ~/.pgpass) or a service file "
             "(PGSERVICE) instead";
    }
  }
  return std::nullopt;
}

}  // namespace engine::database
