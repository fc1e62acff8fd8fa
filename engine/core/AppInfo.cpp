#include "engine/core/AppInfo.h"

#include <cstdlib>

namespace engine {

std::filesystem::path AppInfo::DefaultDataPath(const std::string& identifier) {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / identifier;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / identifier;
  return std::filesystem::temp_directory_path() / identifier;
}

}  // namespace engine
