#include "engine/services/standins/JsonLinesLog.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

TEST(JsonLinesLog, KeepsLinesUntilTheFlushAndWritesDurableOnesAtOnceInOrder) {
  TempDirectory data;
  JsonLinesLog log(data.path() / "records.jsonl");
  log.Append({{"n", 1}});
  EXPECT_TRUE(log.ReadAll().empty());  // not before the frame's end
  EXPECT_TRUE(log.AppendDurably({{"n", 2}}));
  EXPECT_EQ(log.ReadAll(), (std::vector<JsonValue>{{{"n", 1}}, {{"n", 2}}}));
  log.Append({{"n", 3}});
  log.Flush();
  // A line cut short by a kill is skipped, and the lines after it still count.
  std::ofstream(log.file(), std::ios::app) << "{\"n\": 4\n";
  JsonLinesLog reopened(log.file());
  reopened.AppendDurably({{"n", 5}});
  std::vector<int> read;
  for (const JsonValue& line : reopened.ReadAll()) read.push_back(line["n"].get<int>());
  EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 5}));
}

}  // namespace
}  // namespace engine
