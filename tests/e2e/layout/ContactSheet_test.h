#pragma once
// Many screenshots on one picture: each shrunk by a whole factor, in rows of a fixed count, in
// the order they were added.
#include <filesystem>
#include <vector>

#include "engine/render/Image.h"

namespace layout_e2e {

class ContactSheet {
 public:
  static constexpr int kShrink = 6, kColumns = 8, kGap = 8;

  void Add(const engine::Image& shot);
  // Writes the sheet as a PNG; nothing when no shot was added.
  void Write(const std::filesystem::path& path) const;

 private:
  std::vector<engine::Image> thumbs_;
};

}  // namespace layout_e2e
