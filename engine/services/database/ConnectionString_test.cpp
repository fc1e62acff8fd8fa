#include "engine/services/database/ConnectionString.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "engine/core/TempDirectory.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/database/PostgresSchema.h"

namespace engine::database {
namespace {

TEST(DatabaseConnectionString, APasswordIsRefusedWithoutBeingRepeated) {
  const struct {
    const char* connection;
    bool usable;
  } cases[] = {
      {"host=/tmp/pg dbname=game", true},
      {"service=skyfire", true},
      {"", true},
      {"postgresql://pilot@db.example:5433/game", true},
      {"host=db password=hunter2", false},
      {"postgresql://pilot:hunter2@db.example/game", false},
      {"postgresql://pilot@db.example/game?password=hunter2", false},
      {"host='db password=hunter2", false},  // unreadable
      {"host=db hunter2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.connection);
    const std::optional<std::string> problem = ConnectionStringProblem(c.connection);
    EXPECT_EQ(!problem, c.usable) << problem.value_or("");
    EXPECT_EQ(problem.value_or("").find("hunter2"), std::string::npos) << *problem;
  }
}

// Sets environment variables for the life of the object, then puts the old values back.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      ::setenv(name.c_str(), value.c_str(), 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) old ? ::setenv(name.c_str(), old->c_str(), 1) : ::unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// The server's parameters, as libpq reads them from the test server's connection string.
std::map<std::string, std::string> ServerParameters(const char* server) {
  std::map<std::string, std::string> parameters;
  const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(PQconninfoParse(server, nullptr),
                                                                               PQconninfoFree);
  for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option) {
    if (option->val && *option->val) parameters[option->keyword] = option->val;
  }
  return parameters;
}

// Nothing but a service name, or nothing at all, on the command line: libpq finds the rest.
TEST(DatabaseConnectionString, TheServerIsReachedThroughAServiceFileOrThePgVariables) {
  const char* server = std::getenv("GAME_TEST_PG");
  if (!server) GTEST_SKIP() << "GAME_TEST_PG is not set: the test server of scripts/pg-test-server is needed";
  const std::map<std::string, std::string> parameters = ServerParameters(server);
  ASSERT_FALSE(parameters.empty());
  PQfinish(ConnectAsOperator(server));  // the schema is in place, as an operator installs it

  TempDirectory folder{"pg-service"};
  const std::filesystem::path serviceFile = folder.path() / "pg_service.conf";
  {
    std::ofstream out(serviceFile);
    out << "[skyfire]\n";
    for (const auto& [keyword, value] : parameters) out << keyword << "=" << value << "\n";
  }
  std::map<std::string, std::string> variables;
  const std::map<std::string, const char*> variableOf = {
      {"host", "PGHOST"}, {"port", "PGPORT"}, {"user", "PGUSER"}, {"dbname", "PGDATABASE"}};
  for (const auto& [keyword, value] : parameters) {
    if (variableOf.count(keyword)) variables[variableOf.at(keyword)] = value;
  }

  const struct {
    const char* what;
    std::string connection;
    std::map<std::string, std::string> environment;
  } cases[] = {
      {"a service file", "service=skyfire", {{"PGSERVICEFILE", serviceFile.string()}}},
      {"the PG variables", "", variables},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnvironment environment(c.environment);
    ASSERT_FALSE(ConnectionStringProblem(c.connection));
    const std::unique_ptr<Backend> backend = OpenBackend({folder.path(), c.connection});
    EXPECT_NO_THROW(EXPECT_TRUE(backend->SelectSubtree("connection-check/none").empty()));
    EXPECT_FALSE(std::filesystem::exists(EmbeddedDatabaseFile(folder.path())));
  }
}

}  // namespace
}  // namespace engine::database
