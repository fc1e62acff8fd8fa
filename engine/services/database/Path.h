#pragma once
// A node's place in the tree: "/"-separated names relative to the root.
// Empty names are dropped, so "a//b/" and "/a/b" name the same node.
#include <string>
#include <string_view>
#include <vector>

namespace engine::database {

class Path {
 public:
  Path() = default;
  explicit Path(std::string_view text);

  Path Child(std::string_view relative) const;
  Path Parent() const;
  // The last name; empty for the root.
  const std::string& Key() const;
  bool IsRoot() const { return names_.empty(); }
  const std::vector<std::string>& Names() const { return names_; }

  // "a/b"; empty for the root.
  std::string Text() const;
  // Text() for a message: a long path is cut to its first bytes and "...".
  std::string ShownText() const;
  // True when no name is "." or "..", each is UTF-8 and none holds a control character (C0, DEL,
  // C1), a line or paragraph separator, an invisible format character (bidi controls, U+200B-
  // U+200F, U+2060-U+206F, U+FEFF, the soft hyphen, tags), a blank-looking one (no-break space,
  // Hangul fillers, braille blank, variation selectors, ...), a private-use or non-character
  // code point: the only paths the store takes from a player.
  bool HasPlainNames() const;
  // Storage key: "/a/b", empty for the root. Every descendant's key starts with Key() + "/".
  std::string StorageKey() const;

  // True when this is other or one of its ancestors.
  bool Contains(const Path& other) const;
  // True when either contains the other: a change at one affects the other.
  bool Overlaps(const Path& other) const { return Contains(other) || other.Contains(*this); }
  // The names of other below this path (other must be contained).
  std::vector<std::string> RelativeNames(const Path& other) const;

  friend bool operator==(const Path&, const Path&) = default;
  friend auto operator<=>(const Path& a, const Path& b) { return a.names_ <=> b.names_; }

 private:
  void Append(std::string_view relative);
  std::vector<std::string> names_;
};

}  // namespace engine::database
