/*
 * Works out the default data folder from the environment and reads processor and memory figures
 * from the system, leaving a setting as it was when its figure is unavailable.
 */
#include "engine/core/AppInfo.h"

#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace engine {

std::filesystem::path AppInfo::DefaultDataPath(const std::string& identifier) {
  // A variable that is set but empty counts as unset; without either, the temporary directory is
  // used.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / identifier;
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / identifier;
  return std::filesystem::temp_directory_path() / identifier;
}

std::string AppInfo::resolutionText() const {
  return std::to_string(displayWidth) + " x " + std::to_string(displayHeight) + " @ " +
         std::to_string(displayRefreshRate) + "Hz";
}

void AppInfo::ReadSystemFigures() {
  // hardware_concurrency returns 0 when the count is unknown.
  if (unsigned processors = std::thread::hardware_concurrency(); processors > 0)
    processorCount = static_cast<int>(processors);
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
  // Multiplied as long long before dividing: 4194304 pages of 4096 bytes give 16384 MB.
  if (pages > 0 && pageSize > 0)
    systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine
