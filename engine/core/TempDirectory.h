#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it
// when this object goes. For tests, benchmarks and throw-away runs.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

class TempDirectory {
 public:
  explicit TempDirectory(const std::string& prefix = "skyfire") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
