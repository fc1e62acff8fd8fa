/*
 * Measures UTF-8 text in ems with stb_truetype. The constructor loads the font and scales its line
 * metrics; Width then steps through the text with NextCodePoint and adds up advances and kerning.
 * If the font can't be read, font_ stays null and the measuring methods use a fixed advance
 * without kerning.
 */
#include "engine/render/FontMetrics.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

struct FontMetrics::Font {
  stbtt_fontinfo info;
};

namespace {
constexpr float kFallbackAdvance = 0.55f;  // when the font file is missing
}

std::filesystem::path FontMetrics::DefaultFontPath() { return GAME_DEFAULT_FONT; }

const FontMetrics& FontMetrics::Default() {
  static const FontMetrics metrics(DefaultFontPath());
  return metrics;
}

FontMetrics::FontMetrics(const std::filesystem::path& fontFile) {
  std::ifstream in(fontFile, std::ios::binary);
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto font = std::make_unique<Font>();
  // The empty check comes first because the offset lookup reads the data. The font info keeps a
  // pointer into data_, so those bytes must stay unchanged while font_ is in use.
  if (data_.empty() || !stbtt_InitFont(&font->info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
    Log::Error("font: cannot read " + fontFile.string() + " (install fonts-dejavu-core); text is measured roughly");
    return;
  }
  // Makes one em equal 1, so a width times the font size gives the size in the caller's units.
  scale_ = stbtt_ScaleForMappingEmToPixels(&font->info, 1.f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font->info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(gap) * scale_;
  // Set last: a non-null font_ means that the font was read and scale_ is set.
  font_ = std::move(font);
}

FontMetrics::~FontMetrics() = default;

float FontMetrics::Advance(char32_t c) const {
  if (!font_) return kFallbackAdvance;
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&font_->info, static_cast<int>(c), &advance, &bearing);
  return static_cast<float>(advance) * scale_;
}

float FontMetrics::Kerning(char32_t left, char32_t right) const {
  if (!font_) return 0;
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right))) *
         scale_;
}

float FontMetrics::Width(std::string_view utf8) const {
  float width = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t c = NextCodePoint(utf8, at);
    // There is no pair before the first character. Without a font, "abc" measures 3 * 0.55 = 1.65.
    if (previous) width += Kerning(previous, c);
    width += Advance(c);
    previous = c;
  }
  return width;
}

// Needs at < s.size(). Every path moves at forward by at least one byte, so a loop over the text
// ends even on malformed input.
char32_t NextCodePoint(std::string_view s, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  // The lead byte's top bits tell how many bytes follow: 0xC3 gives 1, while 0x80, a continuation
  // byte, fits no pattern and gives -1.
  int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra <= 0 || at + static_cast<std::size_t>(extra) >= s.size()) {
    ++at;
    return extra == 0 ? lead : 0xFFFD;
  }
  // Keeps the lead's payload bits. For 0xC3 0xA9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = byte(at + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Skips only the lead, so the byte that broke the sequence is decoded by itself: 0xC3
      // followed by "A" gives U+FFFD, then "A".
      ++at;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(extra) + 1;
  return c;
}

}  // namespace engine
