/*
 * Splits "/"-separated text into a list of names and derives display text, storage keys and
 * ancestry tests from that list. Construction and Child both go through Append, which drops empty
 * names, so the other methods can join and compare names without handling stray slashes.
 */
#include "engine/services/database/Path.h"

#include <algorithm>

#include "engine/services/database/HiddenCharacters.h"

namespace engine::database {

Path::Path(std::string_view text) { Append(text); }

// "a//b/" gives "a", then an empty piece that is skipped, then "b"; after the final slash nothing
// is left and the loop ends.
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
  // Static, because the method returns a reference that must outlive the call even when the path
  // has no names.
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
  // text[cut] is the first byte dropped. While it is a UTF-8 continuation byte (10xxxxxx) the cut
  // moves back, so a character that straddles byte 100 is dropped whole.
  std::size_t cut = kShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  text.resize(cut);
  return text + "...";
}

namespace {

// True when name is well-formed UTF-8 without a hidden character (HiddenCharacters.h).
bool IsPlainName(const std::string& name) { return name != "." && name != ".." && HoldsOnlyVisible(name); }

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
  // A shorter path cannot lie below this one, and the test also keeps the loop inside other's
  // names.
  if (other.names_.size() < names_.size()) return false;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] != other.names_[i]) return false;
  }
  return true;
}

// Requires Contains(other): with fewer names in other, the start iterator would pass its end.
std::vector<std::string> Path::RelativeNames(const Path& other) const {
  return {other.names_.begin() + static_cast<std::ptrdiff_t>(names_.size()), other.names_.end()};
}

}  // namespace engine::database
