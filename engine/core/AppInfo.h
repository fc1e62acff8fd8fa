#pragma once
// Application identity and device facts, as settings with defaults.
#include <filesystem>
#include <string>

namespace engine {

enum class PlatformKind { Android, IPhone, Desktop, Editor };
enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

struct AppInfo {
  std::string version = "1.0.0";
  int versionCode = 1;
  std::string identifier = "com.morvix.skyfire";
  std::string productName = "Skyfire";
  std::string companyName = "Morvix";
  std::filesystem::path persistentDataPath;  // filled by DefaultDataPath() unless set
  std::string systemLanguage = "English";
  std::string deviceName = "Desktop";  // what the device calls itself
  std::string deviceModel = "PC";
  PlatformKind platform = PlatformKind::Desktop;
  // What the device offers, for the game's quality choices: memory in megabytes, the
  // graphics shader level (shader model times ten) and the processor count.
  int systemMemorySize = 8192;
  int graphicsMemorySize = 4096;
  int graphicsShaderLevel = 50;
  int processorCount = 8;
  // The display: its density in dots per inch and its current mode.
  float screenDpi = 96;
  int displayWidth = 1080, displayHeight = 1920, displayRefreshRate = 60;
  // How a window paces its frames: with a vertical-sync count above 0 each frame waits for
  // the display; at 0 the window aims at `targetFrameRate` frames per second (-1: as fast as
  // it can). Headless runs step a fixed clock and ignore both.
  int vSyncCount = 1;
  int targetFrameRate = -1;

  // The display mode as text, "1080 x 1920 @ 60Hz".
  std::string resolutionText() const;
  // Takes the processor count and the system memory from this machine. The graphics shader
  // level and graphics memory, which the system does not tell, keep their settings.
  void ReadSystemFigures();

  // $XDG_DATA_HOME/<identifier>, or ~/.local/share/<identifier>.
  static std::filesystem::path DefaultDataPath(const std::string& identifier);
};

}  // namespace engine
