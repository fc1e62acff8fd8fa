/*
 * Reads and writes whole files in binary, so line breaks and other bytes pass through unchanged.
 * Failure comes back as a return value, an empty optional or false with a text in `error`, which a
 * tool can pass to ToolFailure for its exit status.
 */
#include "game/foundation/authoring/ToolFiles.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

namespace language {

std::optional<std::string> ReadToolFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, distinct from the nullopt of a file that did not open.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

bool WriteToolFile(const std::filesystem::path& path, std::string_view text, std::string& error) {
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    // Scoped so that the file is closed before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) {
      error = "cannot write " + temporary.string();
      std::filesystem::remove(temporary);
      return false;
    }
  }
  std::error_code failure;
  std::filesystem::rename(temporary, path, failure);
  if (failure) {
    // Built before the cleanup, which reuses `failure`.
    error = "cannot replace " + path.string() + ": " + failure.message();
    std::filesystem::remove(temporary, failure);
    return false;
  }
  return true;
}

int ToolFailure(std::string_view tool, std::string_view message) {
  std::cerr << tool << ": " << message << '\n';
  return 1;
}

}  // namespace language
