#include "engine/services/database/Path.h"

#include <algorithm>
#include <iterator>

namespace engine::database {

Path::Path(std::string_view text) { Append(text); }

void Path::Append(std::string_view relative) {
  while (!relative.empty()) {
    const auto slash = relative.find('/');
    const auto name = relative.substr(0, slash);
    if (!name.empty()) names_.emplace_back(name);
    if (slash == std::string_view::npos) break;
    relative.remove_prefix(slash + 1);
  }
}

Path Path::Child(std::string_view relative) const {
  Path child = *this;
  child.Append(relative);
  return child;
}

Path Path::Parent() const {
  Path parent = *this;
  if (!parent.names_.empty()) parent.names_.pop_back();
  return parent;
}

const std::string& Path::Key() const {
  static const std::string kRootKey;
  return names_.empty() ? kRootKey : names_.back();
}

std::string Path::Text() const {
  std::string text;
  for (const auto& name : names_) {
    if (!text.empty()) text += '/';
    text += name;
  }
  return text;
}

std::string Path::ShownText() const {
  constexpr std::size_t kShownBytes = 100;
  std::string text = Text();
  if (text.size() <= kShownBytes) return text;
  std::size_t cut = kShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  text.resize(cut);
  return text + "...";
}

namespace {

// Characters a name never holds: controls (C0, DEL, C1), line and paragraph separators, the
// invisible format characters (bidi controls, zero-width marks, the soft hyphen, tags), the
// characters that show as blank or nothing (no-break space, combining grapheme joiner, Hangul
// fillers, braille blank, musical format marks, variation selectors), which would let two keys
// that read alike stand side by side, and private-use and non-character code points.
bool IsHiddenCharacter(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kHidden[] = {
      {0x0000, 0x001f},   {0x007f, 0x00a0},    {0x00ad, 0x00ad}, {0x034f, 0x034f},   {0x061c, 0x061c},
      {0x115f, 0x1160},   {0x180e, 0x180e},    {0x200b, 0x200f}, {0x2028, 0x202e},   {0x2060, 0x206f},
      {0x2800, 0x2800},   {0x3164, 0x3164},    {0xe000, 0xf8ff}, {0xfdd0, 0xfdef},   {0xfe00, 0xfe0f},
      {0xfeff, 0xfeff},   {0xffa0, 0xffa0},    {0xfff9, 0xfffb}, {0x1d173, 0x1d17a}, {0xe0000, 0xe007f},
      {0xe0100, 0xe01ef}, {0xf0000, 0x10ffff},
  };
  if ((c & 0xfffe) == 0xfffe) return true;  // U+xFFFE and U+xFFFF of every plane
  return std::any_of(std::begin(kHidden), std::end(kHidden),
                     [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// True when name is well-formed UTF-8 without a hidden character.
bool IsPlainName(const std::string& name) {
  if (name == "." || name == "..") return false;
  for (std::size_t at = 0; at < name.size();) {
    const auto lead = static_cast<unsigned char>(name[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xe  ? 3
                               : (lead >> 3) == 0x1e ? 4
                                                     : 0;
    if (length == 0 || at + length > name.size()) return false;
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(name[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      c = (c << 6) | (next & 0x3f);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) || IsHiddenCharacter(c)) return false;
    at += length;
  }
  return true;
}

}  // namespace

bool Path::HasPlainNames() const { return std::all_of(names_.begin(), names_.end(), IsPlainName); }

std::string Path::StorageKey() const {
  std::string key;
  for (const auto& name : names_) {
    key += '/';
    key += name;
  }
  return key;
}

bool Path::Contains(const Path& other) const {
  if (other.names_.size() < names_.size()) return false;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] != other.names_[i]) return false;
  }
  return true;
}

std::vector<std::string> Path::RelativeNames(const Path& other) const {
  return {other.names_.begin() + static_cast<std::ptrdiff_t>(names_.size()), other.names_.end()};
}

}  // namespace engine::database
