/*
 * Gives back the id stored under a name, or makes one and stores it. StableId first checks whether
 * something sits at the path, and a valid id there ends the call without a write. Other content is
 * moved away before the new id is written, since both use the same path. The caller gets an id
 * even when moving or writing fails.
 */
#include "engine/services/standins/StableId.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/services/store/DurableFile.h"

namespace engine {
namespace {

constexpr std::size_t kIdLength = 32;

// The id the file holds: 32 hex digits, any case, with white space around them; read as
// lower case. None when the file cannot be read or holds anything else.
std::optional<std::string> ReadId(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<char, 256> bytes{};
  // A file shorter than the buffer also ends the read in a failed state, so only bad() counts as
  // an error here. A file that did not open yields no bytes and is turned down as blank below.
  if (!in.read(bytes.data(), bytes.size()) && in.bad()) return std::nullopt;
  std::string text(bytes.data(), static_cast<std::size_t>(in.gcount()));
  const auto first = text.find_first_not_of(" \t\r\n"), last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, last - first + 1);
  // Inner white space counts: two groups of 16 digits with a space between make 33 characters and
  // are refused.
  if (text.size() != kIdLength ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return std::nullopt;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string NewId() {
  std::random_device device;
  std::string id;
  for (std::size_t i = 0; i < kIdLength; ++i) id += "0123456789abcdef"[device() % 16];
  return id;
}

// Looks at the link itself, so a symbolic link whose target is gone still counts as present.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string StableId(const std::filesystem::path& dataDirectory, const std::string& name) {
  const std::filesystem::path file = dataDirectory / (name + ".id");
  const std::string quoted = "\"" + file.string() + "\"";
  if (Exists(file)) {
    if (auto id = ReadId(file)) return *id;
    const std::optional<std::filesystem::path> kept = DurableFile::KeepAside(file);
    if (!kept) {
      Log::Error("platform records: " + quoted +
                 " does not hold an id and cannot be moved aside; it is left as it is "
                 "and this run uses an id of its own");
      // Nothing is written on this path, as that would replace the file that could not be moved.
      return NewId();
    }
    Log::Error("platform records: " + quoted + " does not hold an id; kept it as \"" + kept->string() +
               "\" and made a new id, so what was kept online under the old one (a cloud backup) is not reached "
               "until that file is put back");
  }
  const std::string id = NewId();
  std::error_code ignored;
  std::filesystem::create_directories(dataDirectory, ignored);
  if (std::string problem; !DurableFile::Replace(file, id + "\n", problem))
    Log::Warning("platform records: cannot keep " + quoted + " (" + problem + "); the id lasts this run only");
  return id;
}

}  // namespace engine
