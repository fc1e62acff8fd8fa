/*
 * Reads a whole file into memory with POSIX calls and parses it, giving an empty object whenever
 * that fails. ReadBytes answers with the bytes or with none plus a problem text, and
 * ReadSettingsFile logs only when that text is set or the parsed content is no object. A call logs
 * at most one warning.
 */
#include "engine/services/standins/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxBytes = 1024 * 1024;

// The file's bytes, or why they cannot be had; none when there is no file.
std::optional<std::string> ReadBytes(const std::filesystem::path& file, std::string& problem) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No bytes and an empty problem is how the caller tells a missing file from an unreadable one.
    if (errno != ENOENT) problem = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 16 * 1024> chunk;
  // The size is checked as bytes come in, so a huge file costs at most one chunk beyond the limit.
  // Exactly 1,048,576 bytes still pass; one more is refused.
  while (bytes.size() <= kMaxBytes) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) problem = std::strerror(errno);  // a folder: "Is a directory"
    if (got <= 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (bytes.size() > kMaxBytes) problem = "larger than 1 MB";
  if (!problem.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

JsonValue ReadSettingsFile(const std::filesystem::path& file, std::string_view whose, std::string_view otherwise) {
  const auto say = [&](const std::string& what) {
    Log::Warning(std::string(whose) + ": \"" + file.string() + "\" " + what + "; " + std::string(otherwise));
  };
  std::string problem;
  const std::optional<std::string> bytes = ReadBytes(file, problem);
  if (!bytes) {
    if (!problem.empty()) say("cannot be read (" + problem + ")");
    return JsonValue::object();
  }
  JsonResult<JsonValue> parsed = ParseJsonText(*bytes);
  if (parsed && parsed.value->is_object()) return std::move(*parsed.value);
  say("is not a JSON object (" + (parsed ? std::string("it holds ") + parsed.value->type_name() : parsed.error) + ")");
  return JsonValue::object();
}

}  // namespace engine
