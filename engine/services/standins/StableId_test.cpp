#include "engine/services/standins/StableId.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/LogLines_test.h"
#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StableId, IsKeptPerDataDirectoryAndName) {
  TempDirectory one, other;
  const std::string device = StableId(one.path(), "device");
  EXPECT_EQ(device.size(), 32u);
  EXPECT_EQ(StableId(one.path(), "device"), device);
  EXPECT_NE(StableId(one.path(), "games-player"), device);
  EXPECT_NE(StableId(other.path(), "device"), device);
  EXPECT_EQ(ReadFile(one.path() / "device.id"), device + "\n");
}

// An id written by hand or by another tool in capitals, or with white space round it, is the
// same id: it is read, not replaced.
TEST(StableId, AnIdInCapitalsOrWithWhiteSpaceIsKept) {
  for (const std::string text : {"0123456789ABCDEF0123456789ABCDEF", "  0123456789abcdef0123456789AbCdEf\r\n"}) {
    TempDirectory data;
    std::ofstream(data.path() / "games-player.id") << text;
    testing::LogLines log;
    EXPECT_EQ(StableId(data.path(), "games-player"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(ReadFile(data.path() / "games-player.id"), text);
    EXPECT_TRUE(log.lines().empty());
  }
}

// A damaged id file is not thrown away: the old account's cloud save is reached again by
// putting it back.
TEST(StableId, ADamagedIdFileIsKeptAsideAndSaid) {
  const std::string cases[] = {"not an id", "", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdefa",
                               "0123456789abcdef 0123456789abcdef"};
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged);
    TempDirectory data;
    const auto file = data.path() / "social-user.id";
    std::ofstream(file) << damaged;
    testing::LogLines log;
    const std::string id = StableId(data.path(), "social-user");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(ReadFile(file), id + "\n");
    EXPECT_EQ(ReadFile(data.path() / "social-user.id.damaged-1"), damaged);
    EXPECT_EQ(
        log.Count("\"" + file.string() + "\" does not hold an id; kept it as \"" + file.string() + ".damaged-1\""), 1);
    EXPECT_EQ(StableId(data.path(), "social-user"), id);  // the new one holds from now on
  }
}

TEST(StableId, AFolderInTheIdFilesPlaceIsMovedAside) {
  TempDirectory data;
  std::filesystem::create_directory(data.path() / "device.id");
  testing::LogLines log;
  const std::string id = StableId(data.path(), "device");
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "device.id.damaged-1"));
  EXPECT_EQ(ReadFile(data.path() / "device.id"), id + "\n");
  EXPECT_EQ(log.Count("kept it as"), 1);
}

}  // namespace
}  // namespace engine
