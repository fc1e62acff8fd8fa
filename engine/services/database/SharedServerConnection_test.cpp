/*
 * Checks how a held connection behaves when it cannot be opened, while it is up, and after the
 * server has ended it. The first test needs no server; the second uses a real one and tells
 * sessions apart by their backend process id.
 */
#include "engine/services/database/SharedServerConnection.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/LogLines_test.h"
#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/DatabaseError.h"

namespace engine::database {
namespace {

using testing::PostgresStorage;

TEST(SharedServerConnection, AnOpenThatFailsThrowsHoldsNoneAndIsSaidOnceWithACount) {
  engine::testing::LogLines log;
  {
    // libpq takes a host that starts with a slash as a Unix socket directory; this one does not
    // exist, so connecting fails without a server.
    SharedServerConnection db("host=/nonexistent");
    EXPECT_THROW(db.Open(), DatabaseError);
    EXPECT_EQ(db.get(), nullptr);
    EXPECT_FALSE(db.Up());
    EXPECT_EQ(log.Count("realtime database: cannot connect to the database server: "), 1) << "said at the first try";
    for (int retry = 0; retry < 3; ++retry)
      EXPECT_THROW(db.Open(), DatabaseError) << "a later try fails the same way, on nothing held";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos) << "one line: " << log.lines()[0];
  }
  // Checked after the inner block, because the count of the three retries is logged only once the
  // connection object is gone.
  EXPECT_EQ(log.Count("(came 3 more times)"), 1);
}

// The server ends the connection's session; the client notices at its next statement.
void LoseOnServer(pg_conn* db) {
  // A second session does the ending, so the tested one learns of it only through its own next
  // statement.
  PGconn* admin = PQconnectdb(std::getenv("GAME_TEST_PG"));
  ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
  const std::string pid = std::to_string(PQbackendPID(db));
  const char* values[] = {pid.c_str()};
  PQclear(PQexecParams(admin, "SELECT pg_terminate_backend($1::int)", 1, nullptr, values, nullptr, nullptr, 0));
  PQfinish(admin);
  // PQstatus reports what libpq last knew and stays OK until the socket is used; without this
  // statement Up would still answer true.
  PQclear(PQexec(db, "SELECT 1"));
  ASSERT_NE(PQstatus(db), CONNECTION_OK);
}

TEST(SharedServerConnection, KeepsItsConnectionOpensAnewOnceLostAndHoldsNoneWhenThatFails) {
  // Without a test server the test is skipped, except where CI is "true": there it fails, so that
  // a missing server cannot pass unnoticed.
  if (const std::string missing = PostgresStorage::Missing(); !missing.empty()) {
    if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true") FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  // An optional, so that the storage can be torn down midway while db lives on.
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
