/*
 * Records the links the game opens and hands those that pass IsOpenableLink to xdg-open in a child
 * process. The record is made before the window setting or the link is checked, so a link that
 * goes nowhere is still listed. Settings are read once, in the constructor.
 */
#include "engine/services/os/OsBridge.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/standins/StableId.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kSettings = "os";

void HandToDesktop(const std::string& url) {
  // An argument vector, not a command line: the link is one argument and nothing else.
  std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("open link: the desktop has no xdg-open to open " + url);
    return;
  }
  // Reaped aside, so the frame does not wait for the desktop and no zombie stays.
  std::thread([child] {
    // The child's id is captured by value because HandToDesktop has returned by the time this
    // thread waits.
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
}

}  // namespace

bool IsOpenableLink(const std::string& url) {
  const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
  return knownScheme && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

OsBridge::OsBridge(const std::filesystem::path& dataDirectory, const StandInSettings& settings, bool handToDesktop)
    : links_(dataDirectory / kLinkFile),
      installed_(settings.TextList(kSettings, "installedPackages", {})),
      servicesAvailability_(static_cast<int>(settings.Number(kSettings, "servicesAvailability", 0))),
      deviceId_(StableId(dataDirectory, "device")),
      handToDesktop_(handToDesktop) {}

void OsBridge::OpenUrl(const std::string& url) {
  links_.Append({{"url", url}, {"time", UtcTimestamp()}});
  if (!handToDesktop_) return;
  if (IsOpenableLink(url)) HandToDesktop(url);
  else Log::Warning("open link: not handed to the desktop (not a web or store link): " + url);
}

bool OsBridge::IsPackageInstalled(const std::string& packageName) const {
  return std::find(installed_.begin(), installed_.end(), packageName) != installed_.end();
}

}  // namespace engine
