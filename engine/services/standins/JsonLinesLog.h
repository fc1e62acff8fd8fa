#pragma once
// What a stand-in records in the data directory: one JSON object per line, appended to one
// file. Append keeps the line until Flush (the frame's end) writes every kept line at once;
// AppendDurably writes and syncs the line to the disk before it returns, for records that
// must outlive a kill right after them. Lines keep the order they were given in. Any
// thread may call. A file that cannot be written is reported once; its lines are kept for
// the next flush, up to kMaxKeptBytes (later lines are dropped and counted), and the end of
// the trouble, or the log's own end, says how many tries failed and how many lines were lost.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/json/JsonText.h"

namespace engine {

class JsonLinesLog {
 public:
  static constexpr std::size_t kMaxKeptBytes = std::size_t{1} << 20;

  explicit JsonLinesLog(std::filesystem::path file);
  ~JsonLinesLog();  // flushes
  JsonLinesLog(const JsonLinesLog&) = delete;
  JsonLinesLog& operator=(const JsonLinesLog&) = delete;

  void Append(const JsonValue& record);
  // False (and nothing kept) when the line could not be made durable.
  bool AppendDurably(const JsonValue& record);
  void Flush();

  // Every record of the file, in order; lines that are not JSON objects (a line cut short
  // by a kill) are skipped.
  std::vector<JsonValue> ReadAll() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  // Appends the text and returns how much of it is in the file: all of it, or on failure
  // the whole lines written before it (the file is cut back to the last of them, so that a
  // retry adds no line twice, nor a line cut short). A failed sync keeps none of it.
  std::size_t WriteLocked(const std::string& text, bool sync);
  void Keep(const std::string& line);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::string pending_;
  int failedWrites_ = 0;  // since the last write that worked
  int droppedLines_ = 0;  // since then, for want of room
};

// The current UTC time as ISO-8601 text with milliseconds, the records' "time".
std::string UtcTimestamp();

}  // namespace engine
