/*
 * Gathers JSON lines in memory and appends them to a file, surviving failed and partial writes.
 * Append adds to pending_; Flush and AppendDurably hand that text to WriteLocked, whose result
 * tells them how many bytes to erase from its front. Bytes that did not reach the file stay for
 * the next try. One mutex covers the buffer, the counters and the file work, so a slow disk also
 * holds up Append.
 */
#include "engine/services/standins/JsonLinesLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

JsonLinesLog::JsonLinesLog(std::filesystem::path file) : file_(std::move(file)) {}

JsonLinesLog::~JsonLinesLog() {
  Flush();
  // The flush above resets failedWrites_ when it works, so a count left here means that lines
  // remain unwritten. Three failed flushes and this last one give 4 tries.
  if (failedWrites_ == 0) return;
  const auto lost = std::count(pending_.begin(), pending_.end(), '\n') + droppedLines_;
  Log::Warning("platform records: " + file_.string() + " could not be written (" + std::to_string(failedWrites_) +
               " tries); " + std::to_string(lost) + " lines are lost");
}

void JsonLinesLog::Append(const JsonValue& record) {
  const std::string line = WriteJsonText(record) + "\n";
  std::lock_guard lock(mutex_);
  Keep(line);
}

void JsonLinesLog::Keep(const std::string& line) {
  if (pending_.size() + line.size() > kMaxKeptBytes) {
    ++droppedLines_;
    return;
  }
  pending_ += line;
}

bool JsonLinesLog::AppendDurably(const JsonValue& record) {
  std::lock_guard lock(mutex_);
  // Lines kept earlier go first, so the file keeps the order the records were given in.
  const std::string text = pending_ + WriteJsonText(record) + "\n";
  const std::size_t written = WriteLocked(text, true);
  // The written part may reach past pending_ into the new record, hence the min. The new record
  // was never in pending_, so a failure does not queue it for a retry.
  pending_.erase(0, std::min(written, pending_.size()));
  // The length alone is not enough: after a failed sync whose cut also fails, WriteLocked returns
  // the full length although the text is not known to be durable.
  return written == text.size() && failedWrites_ == 0;
}

void JsonLinesLog::Flush() {
  std::lock_guard lock(mutex_);
  if (!pending_.empty()) pending_.erase(0, WriteLocked(pending_, false));
}

std::size_t JsonLinesLog::WriteLocked(const std::string& text, bool sync) {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  // The old end of the file is the base from which a failed write is cut back.
  const off_t start = fd >= 0 ? ::lseek(fd, 0, SEEK_END) : -1;
  bool written = start >= 0;
  std::size_t done = 0;
  // One write may take only part of the text, so the loop goes on from done. An interrupted call
  // is repeated and does not count as a failure.
  while (written && done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    written = wrote > 0;
    if (written) done += static_cast<std::size_t>(wrote);
  }
  // A failed write leaves synced true, so that the whole lines before the stop can still be kept;
  // only a failed fsync gives up everything.
  const bool synced = !written || !sync || ::fsync(fd) == 0;
  written = written && synced;
  // Saved now, because ftruncate and close may overwrite errno before the warning is built.
  const int failure = errno;
  std::size_t kept = text.size();
  if (!written) {
    // A text whose sync failed is not known to be on the disk: none of it is kept.
    const std::size_t lastLineEnd = !synced || done == 0 ? std::string::npos : text.rfind('\n', done - 1);
    kept = lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1;
    // Where the file cannot be cut back, the rest of its last line is what the retry writes.
    if (done > kept && ::ftruncate(fd, start + static_cast<off_t>(kept)) != 0) kept = done;
  }
  if (fd >= 0) ::close(fd);
  if (!written) {
    if (failedWrites_++ == 0) {
      Log::Warning("platform records: cannot write " + file_.string() + ": " + std::strerror(failure) +
                   "; keeping its lines and trying again at each frame's end");
    }
    return kept;
  }
  if (failedWrites_ > 0) {
    Log::Info("platform records: " + file_.string() + " is written again after " + std::to_string(failedWrites_) +
              " failed tries" +
              (droppedLines_ > 0 ? "; " + std::to_string(droppedLines_) + " lines were dropped for want of room" : ""));
  }
  failedWrites_ = 0;
  droppedLines_ = 0;
  return kept;
}

std::vector<JsonValue> JsonLinesLog::ReadAll() const {
  std::lock_guard lock(mutex_);
  std::vector<JsonValue> records;
  // Reads only what is in the file, not the lines still in pending_. A missing file gives an empty
  // list.
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    JsonResult<JsonValue> parsed = ParseJsonText(line);
    if (parsed && parsed.value->is_object()) records.push_back(std::move(*parsed.value));
  }
  return records;
}

std::string UtcTimestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char withMillis[48];
  std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis));
  return withMillis;
}

}  // namespace engine
