/*
 * Builds real files on disk, damages some of them and checks what KeepDamagedEmbeddedFileAside
 * leaves behind, returns and logs. Each damaged case starts in its own temporary directory with a
 * stand-alone journal file next to the database. It ends by writing through a Client opened on the
 * same directory, which shows that the vacated path is usable again.
 */
#include "engine/services/database/EmbeddedFileCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/core/LogLines_test.h"
#include "engine/core/TempDirectory.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/OpenBackend.h"

namespace engine::database {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A database of a few pages, the way the game leaves it: rows in the nodes table.
void WriteSoundDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // 2000 rows of 200 characters come to roughly 400 KB, so the page overwritten later lies well
  // inside the file.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE nodes (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO nodes SELECT 'key/' || i, printf('%.200c', 'x') FROM n;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

void Overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
  // Opening with both in and out keeps the existing bytes; out alone would empty the file first.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(at);
  out << bytes;
}

TEST(EmbeddedFileCheck, ADamagedFileIsKeptAsideWithItsJournalAndSaidOnce) {
  const struct {
    const char* name;
    void (*damage)(const std::filesystem::path&);
  } cases[] = {
      {"not a database", [](const std::filesystem::path& file) { std::ofstream(file) << std::string(5000, 'z'); }},
      {"a page overwritten",
       [](const std::filesystem::path& file) {
         WriteSoundDatabase(file);
         // With 4096-byte pages this replaces bytes 12288 to 16383, the fourth page. The header on
         // the first page stays intact, so the damage has to be found by the check and not by the
         // file's signature.
         Overwrite(file, 3 * 4096, std::string(4096, '\x5a'));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory data;
    const auto file = EmbeddedDatabaseFile(data.path());
    c.damage(file);
    std::ofstream(file.string() + "-wal") << "journal";
    // Read before the call, so that the kept copy can be compared byte for byte with what was
    // there.
    const std::string damaged = ReadFile(file);
    // Starts catching log lines only now, ahead of the call whose messages are counted.
    engine::testing::LogLines log;
    const auto kept = KeepDamagedEmbeddedFileAside(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, file.string() + ".damaged-1");
    EXPECT_EQ(ReadFile(*kept), damaged);
    EXPECT_EQ(ReadFile(kept->string() + "-wal"), "journal");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    EXPECT_EQ(log.Count("realtime database: \"" + file.string() + "\" is damaged ("), 1);
    EXPECT_EQ(log.Count("kept it as \"" + kept->string() + "\" and started a fresh one"), 1);

    // The fresh file takes requests.
    MainThreadQueue mainThread;
    Client fresh(OpenBackend({data.path(), {}}), mainThread);
    // The write runs asynchronously, so its task is polled until it completes and only then is its
    // status read.
    Task<void> write = fresh.Ref("a").SetValue(std::int64_t{1});
    while (!write.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(write.Status(), TaskStatus::Finished) << write.Error();
  }
}

TEST(EmbeddedFileCheck, ASoundOrMissingFileIsLeftAlone) {
  TempDirectory data;
  const auto file = EmbeddedDatabaseFile(data.path());
  engine::testing::LogLines log;
  EXPECT_FALSE(KeepDamagedEmbeddedFileAside(file));  // none yet
  WriteSoundDatabase(file);
  EXPECT_FALSE(KeepDamagedEmbeddedFileAside(file));
  std::filesystem::create_directory(data.path() / "folder");
  // A directory is turned away by the regular-file test, before SQLite is involved.
  EXPECT_FALSE(KeepDamagedEmbeddedFileAside(data.path() / "folder"));  // not a file: the requests say why
  EXPECT_TRUE(std::filesystem::exists(file));
  // One check covers all three calls: none of them may log a line.
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace engine::database
