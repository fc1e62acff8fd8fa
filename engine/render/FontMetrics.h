#pragma once
// Glyph measures of the game's font (DejaVu Sans), read from the font file without any
// drawing library, so text layout and preferred sizes work in tests and headless runs.
// All measures are in ems (multiples of the font size).
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class FontMetrics {
 public:
  // The font the game draws with; a missing file is reported once and rough measures used.
  static const FontMetrics& Default();
  static std::filesystem::path DefaultFontPath();

  explicit FontMetrics(const std::filesystem::path& fontFile);
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  bool loaded() const { return font_ != nullptr; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // below the baseline: negative
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  float Advance(char32_t c) const;
  float Kerning(char32_t left, char32_t right) const;
  // Width of a run of UTF-8 text.
  float Width(std::string_view utf8) const;

 private:
  struct Font;
  std::vector<unsigned char> data_;
  std::unique_ptr<Font> font_;
  float scale_ = 0;  // font units to ems
  float ascent_ = 0.76f, descent_ = -0.24f, lineGap_ = 0;
};

// Reads one code point from UTF-8 at `at`, advancing it; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

}  // namespace engine
