#pragma once
// What the game asks of the operating system's application layer. Every opened link is
// recorded in "opened-links.jsonl" of the data directory; in a window a web or store link
// is also handed to the desktop's opener (xdg-open, started without a shell). The
// installed packages and the services-availability code come from the settings ("os":
// "installedPackages", a list of package names; "servicesAvailability", 0 for success).
// The device's unique id is made once per data directory. Main thread only.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/standins/JsonLinesLog.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

class OsBridge {
 public:
  static constexpr const char* kLinkFile = "opened-links.jsonl";

  // handToDesktop: a window, where links also open in the desktop's browser.
  OsBridge(const std::filesystem::path& dataDirectory, const StandInSettings& settings, bool handToDesktop);

  void OpenUrl(const std::string& url);
  bool IsPackageInstalled(const std::string& packageName) const;
  const std::vector<std::string>& InstalledPackages() const { return installed_; }
  // 0 when the platform's services are available, another code when not.
  int ServicesAvailability() const { return servicesAvailability_; }
  const std::string& DeviceUniqueId() const { return deviceId_; }

  // The clipboard of the game's process (the window's clipboard is the desktop's own).
  void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  const std::string& Clipboard() const { return clipboard_; }

  void Flush() { links_.Flush(); }

 private:
  JsonLinesLog links_;
  std::vector<std::string> installed_;
  int servicesAvailability_;
  std::string deviceId_;
  bool handToDesktop_;
  std::string clipboard_;
};

// Whether a link may go to the desktop's opener: http, https or a store link, with no
// character that a command line or the opener could take for something else.
bool IsOpenableLink(const std::string& url);

}  // namespace engine
