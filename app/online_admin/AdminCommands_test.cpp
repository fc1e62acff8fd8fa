/*
 * Drives the operators' commands end to end and judges them by exit code, by the exact text
 * printed and by what the database holds afterwards. In the fixture's tests, Run aims a command at
 * a temporary folder, so successive commands in one test share state only through the files in
 * that folder. Damaged values are planted with raw SQLite statements between two runs, and results
 * are read back through a later command or through Stored. The OnlineAdminServer tests work on a
 * PostgreSQL test server instead, where a second operator connection prepares the state and
 * inspects it after the command.
 */
#include "app/online_admin/AdminCommands.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/ContractFixture.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/database/PostgresSigninSchema.h"
#include "engine/services/database/PostgresStatement.h"
#include "engine/services/signin/ProviderKey.h"
#include "game/pvp/rules/MatchRecord.h"

namespace online_admin {
namespace {

struct Answer {
  int code;
  std::string out;
  std::string err;
};

class OnlineAdmin : public ::testing::Test {
 protected:
  // The option goes in front because options precede the command. Output is captured in full, so
  // tests can compare it to the letter, newline included.
  Answer Run(std::vector<std::string> command) {
    command.insert(command.begin(), {"--data-dir", folder_.path().string()});
    std::ostringstream out, err;
    const int code = RunAdminCommand(command, out, err);
    return {code, out.str(), err.str()};
  }

  // The node as the embedded database holds it, read as an operator.
  engine::database::Json Stored(const std::string& path) {
    engine::MainThreadQueue mainThread;
    // The client is declared after the queue it refers to, so it is destroyed first and never
    // outlives the queue.
    engine::database::Client client(engine::database::OpenBackend({folder_.path(), std::nullopt, {}}), mainThread);
    const auto read = client.Ref(path).Get();
    while (!read.IsCompleted()) mainThread.Drain();
    // The loop can end without a drain after the read completed, so one more pass runs what was
    // queued in between.
    mainThread.Drain();
    return read.Result().Value();
  }

  // GoogleTest builds a new fixture object for each test, so each test starts with its own folder
  // and sees nothing of the others.
  engine::TempDirectory folder_{"online-admin"};
};

// The same command run twice must give two different codes, and a code just made must be found
// again by show.
TEST_F(OnlineAdmin, GiftCodesAreFreshAndShownWhole) {
  const Answer first = Run({"giftcode", "new", "0-1-100", "5"});
  const Answer second = Run({"giftcode", "new", "0-1-100", "5"});
  ASSERT_EQ(first.code, 0) << first.err;
  // The output is the code and a newline; the last character is cut off so the code can be matched
  // and passed back as an argument.
  const std::string code = first.out.substr(0, first.out.size() - 1);
  // Eight characters from the digits 1 to 9 and the capital letters; a zero would fail the match.
  EXPECT_TRUE(std::regex_match(code, std::regex("[1-9A-Z]{8}"))) << code;
  EXPECT_NE(first.out, second.out);
  const Answer shown = Run({"giftcode", "show", code});
  EXPECT_EQ(shown.out, R"({"action":"0-1-100","idCode":")" + code +
                           R"(","max":5})"
                           "\n");
  // A well-formed code that has no record is a failure, 1. A malformed one such as "abc" is a
  // usage fault, 2, as UsageFaultsChangeNothing checks.
  EXPECT_EQ(Run({"giftcode", "show", "ZZZZZZZZ"}).code, 1);
}

TEST_F(OnlineAdmin, GiftCodeShowGivesWhatReadsBackOfADamagedRecordAndNamesTheDamagedLeaf) {
  // A seed file maps database paths to the nodes to store there. The stream is a temporary, so the
  // file is flushed and closed at the end of this statement, before the seed command reads it.
  std::ofstream(folder_.path() / "code.json") << R"({"GiftCode/ABCD2345": {"idCode": "ABCD2345", "max": 2,
    "listReceived": {"u1": "u1"}}})";
  ASSERT_EQ(Run({"seed", (folder_.path() / "code.json").string()}).code, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path() / "realtime-database.sqlite").string().c_str(), &db), SQLITE_OK);
  // The row goes straight into the table, where keys carry a leading slash. Its text parses as
  // JSON, but an array is not accepted as the value of a single leaf, so this tests a bad value
  // rather than bad syntax.
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO nodes VALUES ('/GiftCode/ABCD2345/listReceived/u2', '[1,2,3]')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const Answer shown = Run({"giftcode", "show", "ABCD2345"});
  // The record is incomplete, so the command fails, yet the sound leaves and the damaged path are
  // both on the normal output. The path is printed without the storage key's leading slash.
  EXPECT_EQ(shown.code, 1);
  EXPECT_EQ(shown.out, R"({"idCode":"ABCD2345","listReceived":{"u1":"u1"},"max":2})"
                       "\n"
                       "damaged leaf \"GiftCode/ABCD2345/listReceived/u2\"\n");
}

TEST_F(OnlineAdmin, SeedsBansAndRankingsWhereTheGameReadsThem) {
  ASSERT_EQ(Run({"ban", "set", "u1", "LockArenaMode"}).code, 0);
  // The --test option stands before the command word, like --data-dir.
  ASSERT_EQ(Run({"--test", "open", "endless", "1"}).code, 0);
  ASSERT_EQ(Run({"config", "set", "BackupAvailable", "true"}).code, 0);
  std::ofstream(folder_.path() / "seed.json") << R"({"GiftCode/ABCD2345": {"idCode": "ABCD2345", "max": 1}})";
  ASSERT_EQ(Run({"seed", (folder_.path() / "seed.json").string()}).code, 0);
  EXPECT_EQ(Run({"giftcode", "show", "ABCD2345"}).out, R"({"idCode":"ABCD2345","max":1})"
                                                       "\n");
  ASSERT_EQ(Run({"ban", "clear", "u1"}).code, 0);
}

TEST_F(OnlineAdmin, RankUsersListsTheCampaignMembersWithinTheBands) {
  // Four users cover the cases: a and b are members with a profile, c is a member without one, and
  // d has a profile with stage 20 but is no member, so no band may bring d in.
  std::ofstream(folder_.path() / "members.json") << R"({
    "rank-datas/rank-campaign-public/user-datas": {"a": {"season": "W"}, "b": {"season": "W"}, "c": {"season": "W"}},
    "Data-Users/a/profile": {"PlayerDatas": {"StageTarget": 12}, "KeyInt": {"TECHLAB_LV": 3}},
    "Data-Users/b/profile": {"PlayerDatas": {"StageTarget": 40}, "KeyInt": {"TECHLAB_LV": 9}},
    "Data-Users/d/profile": {"PlayerDatas": {"StageTarget": 20}}})";
  ASSERT_EQ(Run({"seed", (folder_.path() / "members.json").string()}).code, 0);
  // Bands combine: with stage 0-49 and techlab 5-9, a passes on stage 12 but drops out on techlab
  // 3, while b passes with 40 and 9, which also shows that the upper bound is included. An empty
  // result still answers 0. The headings are compared as spelled, so changing them in the tool
  // breaks these cases.
  const struct {
    std::vector<std::string> bands;
    const char* listed;
  } cases[] = {
      {{}, "Resuft Count:2\nResuft:\na\nb\n"},  // c has no profile, d is no member
      {{"--stage", "10-20"}, "Resuft Count:1\nResuft:\na\n"},
      {{"--stage", "0-49", "--techlab", "5-9"}, "Resuft Count:1\nResuft:\nb\n"},
      {{"--techlab", "10-20"}, "Resuft Count:0\nResuft:\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> command{"rank-users"};
    command.insert(command.end(), c.bands.begin(), c.bands.end());
    const Answer listed = Run(command);
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(listed.out, c.listed);
  }
  EXPECT_EQ(Run({"rank-users", "--stage", "ten"}).code, 2);
}

TEST_F(OnlineAdmin, RankUsersSkipsAMemberWhoseProfileCannotBeReadAndListsTheOthers) {
  std::ofstream(folder_.path() / "members.json") << R"({
    "rank-datas/rank-campaign-public/user-datas": {"a": {"season": "W"}, "e": {"season": "W"}},
    "Data-Users/a/profile": {"PlayerDatas": {"StageTarget": 12}}})";
  ASSERT_EQ(Run({"seed", (folder_.path() / "members.json").string()}).code, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path() / "realtime-database.sqlite").string().c_str(), &db), SQLITE_OK);
  // This text is not JSON at all, so reading e's profile fails outright instead of giving an empty
  // one.
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO nodes VALUES ('/Data-Users/e/profile/PlayerDatas', '{damaged')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const Answer listed = Run({"rank-users"});
  // One unreadable member does not fail the listing, unlike giftcode show on a damaged record.
  EXPECT_EQ(listed.code, 0) << listed.err;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // fixes the count at 1, without e, and leaves the wording of the reason after "Skipped e: "
  // open.
  EXPECT_EQ(listed.out.rfind("Resuft Count:1\nResuft:\na\nSkipped e: ", 0), 0u) << listed.out;
}

TEST_F(OnlineAdmin, PvpBotsStoreEveryBotsSnapshotProgressAndRecordUnderItsId) {
  // The seed is given, so the test does not depend on the tool's choice when the option is absent.
  const Answer uploaded = Run({"--test", "pvp-bots", "--seed", "11"});
  ASSERT_EQ(uploaded.code, 0) << uploaded.err;
  EXPECT_EQ(uploaded.out, "250 bots\n");
  const engine::database::Json machines = Stored("pvp-test-datas/data-tournament/rank-9/map-4/data-of-machine");
  ASSERT_EQ(machines.size(), 5u);
  // The id repeats the path: rank 9, map 4, and 0 for the bot within that map, which holds five.
  const engine::database::Json& bot = machines.at("PVP_Machine_9_4_0");
  EXPECT_EQ(bot.at("playerId"), "PVP_Machine_9_4_0");
  // The snapshot is stored as a string inside the node, so it is taken out as text and checked by
  // the match record's own rules.
  EXPECT_TRUE(MatchRecord::IsWellFormed(bot.at("datas").get<std::string>()));
  EXPECT_EQ(Stored("Data-Users/PVP_Machine_9_4_0/profile/pvpDatas").at("pvpRank"), 9);
  // The whole node is searched as text, so the name may stand in any field below the bot's id.
  EXPECT_NE(Stored("Data-Users/PVP_Machine_9_4_0").dump().find("user#940"), std::string::npos);
  EXPECT_TRUE(Stored("pvp-datas/data-tournament").is_null());  // the test build's root only
  EXPECT_EQ(Run({"pvp-bots", "--seed", "ten"}).code, 2);
}

// The embedded file checks the stand-ins' assertions with the data folder's key, which the
// install replaces; a file that holds no key changes nothing.
TEST_F(OnlineAdmin, TheProviderKeyIsInstalledFromAKeyFile) {
  // Writes a file into the data folder and answers its path, ready to be an argument. The file is
  // closed when the first statement ends, so the command reads the full text.
  const auto write = [&](const char* name, const std::string& text) {
    std::ofstream(folder_.path() / name) << text;
    return (folder_.path() / name).string();
  };
  const std::string key(64, 'a');
  // The newline after the 64 characters must not spoil the key, since text files usually end with
  // one.
  EXPECT_EQ(Run({"signin-key", "install", write("key.txt", key + "\n")}).code, 0);
  EXPECT_EQ(engine::signin::DataFolderProviderKey(folder_.path()), engine::signin::ParseProviderKey(key));
  EXPECT_EQ(Run({"signin-key", "install", write("bad.txt", "not a key")}).code, 2);
  // The refused file must leave the earlier key in place, so the same comparison has to hold
  // again.
  EXPECT_EQ(engine::signin::DataFolderProviderKey(folder_.path()), engine::signin::ParseProviderKey(key));
}

// A superuser's rules install withdraws the public's rights in the database whenever it runs: also
// after the owner's install, with the schema's version current (a right given back to PUBLIC here).
TEST(OnlineAdminServer, ASuperusersRulesInstallWithdrawsThePublicsRightsAlsoOnACurrentSchema) {
  if (engine::database::testing::PostgresStorage::Missing().size()) GTEST_SKIP() << "no test server";
  engine::database::testing::PostgresStorage storage;
  const auto admin = storage.Operator();
  // Counts the pg_catalog functions of the given names that PUBLIC may execute. Overloads count
  // one by one, so "0" means that every form of every name is withdrawn. The names are pasted into
  // the statement with their own quotes, so pass literals only.
  const auto publicMayRun = [&](const std::string& names) {
    return engine::database::RunStatement(
               admin.get(), ("SELECT count(*) FROM pg_proc WHERE pronamespace = 'pg_catalog'::regnamespace AND proname "
                             "IN (" +
                             names + ") AND has_function_privilege('public', oid, 'EXECUTE')")
                                .c_str())
        .Text(0, 0);
  };
  engine::database::RunStatement(admin.get(),
                                 "GRANT EXECUTE ON FUNCTION pg_catalog.pg_advisory_unlock_all() TO PUBLIC");
  // Confirms that the grant took effect; otherwise the final count of 0 could hold for this
  // function without the install having done anything.
  ASSERT_EQ(publicMayRun("'pg_advisory_unlock_all'"), "1");
  std::ostringstream out, err;
  ASSERT_EQ(RunAdminCommand({"--database", *storage.Settings().connectionString, "rules", "install"}, out, err), 0)
      << err.str();
  EXPECT_EQ(publicMayRun("'pg_advisory_unlock_all', 'pg_advisory_lock', 'pg_try_advisory_xact_lock', 'lo_create', "
                         "'lo_creat', 'lo_from_bytea', 'pg_notify', 'pg_logical_emit_message', 'pg_stat_get_activity', "
                         "'pg_stat_get_backend_activity', 'pg_stat_get_backend_client_addr', 'pg_cancel_backend', "
                         "'pg_terminate_backend'"),
            "0");
}

// On the shared server: the login roles of a deleted account and of one whose sessions ended
// long ago go, with what they own; a signed-in account's stays. A role that cannot go is named
// and fails the command, until what held it is gone.
TEST(OnlineAdminServer, RolesPruneDropsTheLoginRolesOfDeletedAndLongEndedAccountsWithWhatTheyOwn) {
  if (engine::database::testing::PostgresStorage::Missing().size()) GTEST_SKIP() << "no test server";
  engine::database::testing::PostgresStorage storage;
  const auto admin = storage.Operator();
  const auto run = [&](const std::string& sql) { return engine::database::RunStatement(admin.get(), sql.c_str()); };
  // Creates the account and opens a session for it, which makes its login role; answers the role's
  // name from the JSON that the function returns.
  const auto roleOf = [&](const std::string& uid) {
    engine::database::RunStatement(admin.get(), "INSERT INTO signin_users (uid) VALUES ($1)", {&uid});
    return engine::database::RunStatement(admin.get(), "SELECT signin_open_session($1)->'login'->>'role'", {&uid})
        .Text(0, 0);
  };
  const std::string deleted = roleOf("deleted"), longEnded = roleOf("long-ended"), live = roleOf("live"),
                    held = roleOf("held");
  // What the roles could make before the install withdrew the rights: a large object, a table;
  // and a table another role's view depends on, which holds its owner.
  const std::string object = run("SELECT lo_create(0)").Text(0, 0);
  // PostgreSQL refuses to drop a role that still owns something, so the prune has to remove this
  // object first.
  run("ALTER LARGE OBJECT " + object + " OWNER TO \"" + deleted + "\"");
  for (const auto& [table, owner] : {std::pair{"owned_by_role", longEnded}, std::pair{"holding", held}}) {
    run(std::string("CREATE TABLE ") + table + " (a integer)");
    run(std::string("ALTER TABLE ") + table + " OWNER TO \"" + owner + "\"");
  }
  // PostgreSQL will not drop a table that a view depends on unless the drop cascades. The view
  // belongs to the operator, so it is not among the things that go with the role.
  run("CREATE VIEW holder AS SELECT a FROM holding");
  run("DELETE FROM signin_users WHERE uid IN ('deleted', 'held')");
  // The account itself stays; both its session and its role's validity are moved two days into the
  // past, while "live" keeps the dates it was given.
  run("UPDATE signin_sessions SET expires_at = now() - interval '2 days' WHERE uid = 'long-ended'");
  run("UPDATE signin_login_roles SET valid_until = now() - interval '2 days' WHERE uid = 'long-ended'");
  const auto prune = [&] {
    std::ostringstream out, err;
    const int code = RunAdminCommand({"--database", *storage.Settings().connectionString, "roles", "prune"}, out, err);
    return Answer{code, out.str(), err.str()};
  };
  const auto exists = [&](const std::string& role) {
    return engine::database::RunStatement(admin.get(), "SELECT count(*) FROM pg_roles WHERE rolname = $1", {&role})
               .Text(0, 0) == "1";
  };
  const Answer first = prune();
  EXPECT_EQ(first.code, 1);
  // The role that could not go does not stop the others: two are dropped and counted, though the
  // command answers 1.
  EXPECT_EQ(first.out, "dropped 2 login roles\n");
  EXPECT_NE(first.err.find("could not drop the login role " + held + ": "), std::string::npos) << first.err;
  EXPECT_FALSE(exists(deleted));
  EXPECT_FALSE(exists(longEnded));
  EXPECT_TRUE(exists(live));
  EXPECT_TRUE(exists(held));
  EXPECT_EQ(run("SELECT count(*) FROM pg_largeobject_metadata WHERE oid = " + object).Text(0, 0), "0");
  // to_regclass gives null for a name that no relation has, so this shows the table is gone
  // without raising an error.
  EXPECT_TRUE(run("SELECT to_regclass('owned_by_role')").IsNull(0, 0));

  // With the view gone nothing holds the table, and the same command run again finishes what the
  // first run left.
  run("DROP VIEW holder");
  const Answer second = prune();
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_EQ(second.out, "dropped 1 login roles\n");
  EXPECT_FALSE(exists(held));
}

TEST_F(OnlineAdmin, UsageFaultsChangeNothing) {
  // Each entry breaks one rule: an unknown setting, a value that is not JSON, a user id with path
  // characters, an unknown lock, a code that is too short, a negative maximum, two refused forms
  // of open, and an unknown command.
  const std::vector<std::vector<std::string>> faults = {
      {"config", "set", "Unknown", "1"},
      {"config", "set", "BackupAvailable", "not json"},
      {"ban", "set", "../GameConfig"},
      {"ban", "set", "u1", "LockEverything"},
      {"giftcode", "show", "abc"},
      {"giftcode", "new", "0-1-100", "-1"},
      {"open", "arena", "2"},
      {"open", "pvp", "1"},
      {"dance"},
  };
  for (const auto& fault : faults)
    EXPECT_EQ(Run(fault).code, 2) << fault[0] << " " << (fault.size() > 1 ? fault[1] : "");
  std::ostringstream out, err;
  // A connection string that carries a password is refused, and the message must not repeat it,
  // because error text ends up in terminals and logs.
  EXPECT_EQ(RunAdminCommand({"--database", "host=x password=secret", "giftcode", "show", "ABCD2345"}, out, err), 2);
  EXPECT_EQ(err.str().find("secret"), std::string::npos);
  // With neither a database nor a data directory named there is no default; the command is
  // refused.
  EXPECT_EQ(RunAdminCommand({"giftcode", "show", "ABCD2345"}, out, err), 2);
}

TEST_F(OnlineAdmin, ArenaSeedsTheSeasonsPlacesTenPlayersAndRepairsBrokenRooms) {
  ASSERT_EQ(Run({"open", "arena", "1"}).code, 0);
  // A fixed time makes the printed numbers predictable. Taking away 4611686018427387904, the UTC
  // mark in bit 62, leaves 639079632000000000 ticks of 100 nanoseconds. Rank 0 ends 864000000000
  // ticks later, which is one day, and rank 9 ends 10368000000000 later, which is twelve.
  const Answer seeded = Run({"arena", "seed", "--at", "2026-03-01T12:00"});
  ASSERT_EQ(seeded.code, 0) << seeded.err;
  // 2026-03-01 12:00 UTC packed, and level 9's twelve days later.
  EXPECT_NE(seeded.out.find("rank-0: 5250765650427387904 to 5250766514427387904\n"), std::string::npos) << seeded.out;
  EXPECT_NE(seeded.out.find("rank-9: 5250765650427387904 to 5250776018427387904\n"), std::string::npos) << seeded.out;
  // Needs the seasons seeded just before. The first and the last player both land in room 1, so
  // all ten are looked for in the same room.
  const Answer users = Run({"arena", "users"});
  ASSERT_EQ(users.code, 0) << users.err << users.out;
  EXPECT_NE(users.out.find("user-000: room 1,"), std::string::npos) << users.out;
  EXPECT_NE(users.out.find("user-009: room 1,"), std::string::npos) << users.out;
  // These profiles lie under the root that repair uses when none is given, not the one seed and
  // users wrote to. Only a is changed; b is left uncommitted, and c, with status -1, is reported
  // as not placed. The "null" entry counts in "List players:4" but gets no KEY line.
  std::ofstream(folder_.path() / "broken.json") << R"({
    "arena-datas-test/user-datas": {"count": 2, "userList": {"null": "null",
      "a": {"id": "a", "arenaRank": 3, "roomIndex": 9, "season": 1, "status": 0},
      "b": {"id": "b", "arenaRank": 0, "roomIndex": 38, "season": 1, "status": 0},
      "c": {"id": "c", "arenaRank": 3, "roomIndex": 9, "season": 1, "status": -1}}}})";
  ASSERT_EQ(Run({"seed", (folder_.path() / "broken.json").string()}).code, 0);
  const Answer repaired = Run({"arena", "repair"});
  ASSERT_EQ(repaired.code, 0) << repaired.err;
  EXPECT_EQ(repaired.out,
            "Init success !\nList players:4\nKEY 0: a\nUSER ERROR/SUCCESS:a\nKEY 1: b\nUSER ERROR/FAILED:b\n"
            "KEY 2: c\nUSER NOT ERROR:c\nUSER ERROR/FAILED:c\n");
  EXPECT_EQ(Run({"arena", "repair", "../x"}).code, 2);
  // Month 13 fits the pattern of digits, so this reaches the calendar check behind it.
  EXPECT_EQ(Run({"arena", "seed", "--at", "2026-13-01T12:00"}).code, 2);
}

}  // namespace
}  // namespace online_admin
