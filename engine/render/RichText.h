#pragma once
// Rich text as labels write it: "<color=#FFCC4E>12</color><sprite=0>\n<size=6>Lvl</size>".
// Understood tags: <color=...> (hex #RGB, #RRGGBB, #RRGGBBAA or a colour name, quoted or
// not) and </color>, <size=N> (a font size) and </size>, <i> (slanted) and </i>,
// <sprite=N> (icon N of the icon set) and <br>. Anything else in angle brackets, or a tag whose value does not parse,
// is shown as it stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextSpan {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;       // Text: UTF-8, without tags
  int sprite = -1;        // Sprite: the icon index
  Color color;            // Text: from the innermost <color>, else the label's colour
  bool tagColor = false;  // the colour came from a tag
  float size = 0;         // font size from the innermost <size>, 0 for the label's own
  bool italic = false;    // inside <i>
  bool operator==(const TextSpan&) const = default;
};

// Splits rich text into spans; neighbouring text of one style is joined. With `richText`
// false every character is shown as it stands (line breaks still break).
std::vector<TextSpan> ParseRichText(std::string_view source, Color baseColor, bool richText = true);

}  // namespace engine
