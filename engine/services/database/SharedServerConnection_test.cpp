#include "engine/services/database/SharedServerConnection.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/DatabaseError.h"

namespace engine::database {
namespace {

using testing::PostgresStorage;

TEST(SharedServerConnection, AnOpenThatFailsThrowsAndHoldsNone) {
  SharedServerConnection db("host=127.0.0.1 port=1 connect_timeout=2");
  EXPECT_THROW(db.Open(), DatabaseError);
  EXPECT_EQ(db.get(), nullptr);
  EXPECT_FALSE(db.Up());
  EXPECT_THROW(db.Open(), DatabaseError) << "a second try fails the same way, on nothing held";
}

// The server ends the connection's session; the client notices at its next statement.
void LoseOnServer(pg_conn* db) {
  PGconn* admin = PQconnectdb(std::getenv("GAME_TEST_PG"));
  ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
  const std::string pid = std::to_string(PQbackendPID(db));
  const char* values[] = {pid.c_str()};
  PQclear(PQexecParams(admin, "SELECT pg_terminate_backend($1::int)", 1, nullptr, values, nullptr, nullptr, 0));
  PQfinish(admin);
  PQclear(PQexec(db, "SELECT 1"));
  ASSERT_NE(PQstatus(db), CONNECTION_OK);
}

TEST(SharedServerConnection, KeepsItsConnectionOpensAnewOnceLostAndHoldsNoneWhenThatFails) {
  if (const std::string missing = PostgresStorage::Missing(); !missing.empty()) {
    if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true") FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  std::optional<PostgresStorage> storage(std::in_place);
  SharedServerConnection db(*storage->Settings().connectionString);
  const int first = PQbackendPID(db.Open());
  EXPECT_EQ(PQbackendPID(db.Open()), first) << "kept while up";

  LoseOnServer(db.get());
  EXPECT_FALSE(db.Up());
  ASSERT_TRUE(db.Open());
  EXPECT_TRUE(db.Up());
  EXPECT_NE(PQbackendPID(db.get()), first) << "a new session";

  storage.reset();  // the schema goes: a new connection is refused
  LoseOnServer(db.get());
  EXPECT_THROW(db.Open(), DatabaseError);
  EXPECT_EQ(db.get(), nullptr) << "the lost connection is not kept once closed";
  EXPECT_THROW(db.Open(), DatabaseError);
}

}  // namespace
}  // namespace engine::database
