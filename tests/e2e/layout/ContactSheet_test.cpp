/*
 * Averages each added shot down to a thumbnail at once, so full-size images are not kept, then
 * lays the thumbnails out row by row on one sheet when it is written.
 */
#include "tests/e2e/layout/ContactSheet_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace layout_e2e {

void ContactSheet::Add(const engine::Image& shot) {
  if (shot.empty()) return;
  // Integer division drops leftover pixels at the right and bottom edges: a shot 100 wide gives 16
  // columns, and its last 4 are not read.
  engine::Image thumb(shot.width / kShrink, shot.height / kShrink);
  for (int y = 0; y < thumb.height; ++y)
    for (int x = 0; x < thumb.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < kShrink; ++dy)
        for (int dx = 0; dx < kShrink; ++dx) {
          const std::uint8_t* from = shot.At(x * kShrink + dx, y * kShrink + dy);
          for (int c = 0; c < 4; ++c) sum[c] += from[c];
        }
      std::uint8_t* to = thumb.At(x, y);
      for (int c = 0; c < 4; ++c) to[c] = static_cast<std::uint8_t>(sum[c] / (kShrink * kShrink));
    }
  thumbs_.push_back(std::move(thumb));
}

void ContactSheet::Write(const std::filesystem::path& path) const {
  if (thumbs_.empty()) return;
  // The first thumbnail sets the cell size for the whole sheet; larger ones are cropped to it
  // below.
  const int cellW = thumbs_.front().width + kGap, cellH = thumbs_.front().height + kGap;
  const int columns = std::min(kColumns, static_cast<int>(thumbs_.size()));
  // Rounds up so a part-filled row gets its space: 10 thumbnails in 8 columns give (10 + 7) / 8 =
  // 2 rows.
  const int rows = (static_cast<int>(thumbs_.size()) + columns - 1) / columns;
  engine::Image sheet(columns * cellW + kGap, rows * cellH + kGap);
  // Makes the gaps and unfilled cells opaque.
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) sheet.rgba[i + 3] = 255;
  for (std::size_t n = 0; n < thumbs_.size(); ++n) {
    const engine::Image& thumb = thumbs_[n];
    const int left = kGap + static_cast<int>(n) % columns * cellW, top = kGap + static_cast<int>(n) / columns * cellH;
    for (int y = 0; y < std::min(thumb.height, cellH - kGap); ++y)
      for (int x = 0; x < std::min(thumb.width, cellW - kGap); ++x)
        std::copy_n(thumb.At(x, y), 4, sheet.At(left + x, top + y));
  }
  std::filesystem::create_directories(path.parent_path());
  std::string error;
  EXPECT_TRUE(engine::WritePng(path, sheet, error)) << error;
}

}  // namespace layout_e2e
