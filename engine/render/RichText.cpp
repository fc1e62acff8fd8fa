/*
 * Splits marked-up text into spans that each have one kind, colour, size and slant. ParseRichText
 * cuts the source at angle brackets, feeding plain runs to Text and tag bodies to Tag; a body that
 * Tag refuses goes back in as ordinary text. The parser keeps a stack per attribute, and the tops
 * of the stacks style the next character or sprite.
 */
#include "engine/render/RichText.h"

#include <charconv>

namespace engine {
namespace {

// Strips quotes only when both ends carry the same kind; a lone or mismatched quote stays in the
// value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The number must use up the whole text: 12 passes, 12px fails.
bool ParseFloat(std::string_view text, float& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseInt(std::string_view text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

// Colour, size and slant nest separately: each closing tag ends the latest of its own kind.
class Parser {
 public:
  // Each stack starts with a base entry that Pop leaves in place, so back() is valid at all times.
  // Size 0 means no size tag is open, since Tag refuses sizes of 0 or less.
  explicit Parser(Color base) : colors_{{base, false}}, sizes_{0.f}, italics_{false} {}

  void Text(std::string_view text) {
    for (char c : text) {
      // Carriage returns are skipped, so a CR LF pair gives one break.
      if (c == '\n') {
        Add(TextSpan::Kind::LineBreak);
      } else if (c != '\r') {
        Char(c);
      }
    }
  }

  // Applies a tag's body (between the brackets); false when it is not a tag we know.
  bool Tag(std::string_view body) {
    if (body == "br") {
      Add(TextSpan::Kind::LineBreak);
      return true;
    }
    if (body == "/color") return Pop(colors_);
    if (body == "/size") return Pop(sizes_);
    if (body == "i") {
      italics_.push_back(true);
      return true;
    }
    if (body == "/i") return Pop(italics_);
    std::size_t eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view name = body.substr(0, eq), value = Unquote(body.substr(eq + 1));
    if (name == "color") {
      Color c;
      if (!Color::TryParseHtml(std::string(value).c_str(), c)) return false;
      colors_.push_back({c, true});
      return true;
    }
    if (name == "size") {
      float size = 0;
      if (!ParseFloat(value, size) || size <= 0) return false;
      sizes_.push_back(size);
      return true;
    }
    if (name == "sprite") {
      int index = 0;
      if (!ParseInt(value, index)) return false;
      Add(TextSpan::Kind::Sprite).sprite = index;
      return true;
    }
    return false;
  }

  std::vector<TextSpan> Finish() { return std::move(spans_); }

 private:
  struct TagColor {
    Color color;
    bool fromTag;
  };

  TextSpan& Add(TextSpan::Kind kind) {
    TextSpan& s = spans_.emplace_back();
    s.kind = kind;
    if (kind != TextSpan::Kind::LineBreak) {
      s.color = colors_.back().color;
      s.tagColor = colors_.back().fromTag;
      s.size = sizes_.back();
      s.italic = italics_.back();
    }
    return s;
  }
  void Char(char c) {
    const TagColor& color = colors_.back();
    // Only the latest span can grow, so text after a sprite or line break starts a new one. An
    // italic tag opened and closed with nothing between leaves the style unchanged, and the text
    // on both sides shares a span. The tag flag counts too: text tagged with the base colour stays
    // apart from untagged text.
    bool same = !spans_.empty() && spans_.back().kind == TextSpan::Kind::Text && spans_.back().color == color.color &&
                spans_.back().tagColor == color.fromTag && spans_.back().size == sizes_.back() &&
                spans_.back().italic == italics_.back();
    (same ? spans_.back() : Add(TextSpan::Kind::Text)).text += c;
  }
  // A closing tag with nothing open is dropped.
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<TagColor> colors_;
  std::vector<float> sizes_;
  std::vector<bool> italics_;
  std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view source, Color baseColor, bool richText) {
  Parser parser(baseColor);
  std::size_t i = 0;
  while (i < source.size()) {
    // With rich text off, the rest of the source goes in whole, though its newlines still become
    // breaks.
    std::size_t open = richText ? source.find('<', i) : std::string_view::npos;
    if (open == std::string_view::npos) {
      parser.Text(source.substr(i));
      break;
    }
    parser.Text(source.substr(i, open - i));
    std::size_t close = source.find('>', open + 1);
    std::size_t nextOpen = source.find('<', open + 1);
    // An opening bracket that meets another one before any closing bracket is literal. Scanning
    // resumes just after it, so a real tag further on is still recognised.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      parser.Text("<");
      i = open + 1;
      continue;
    }
    std::string_view body = source.substr(open + 1, close - open - 1);
    if (!parser.Tag(body)) parser.Text(source.substr(open, close - open + 1));
    i = close + 1;
  }
  return parser.Finish();
}

}  // namespace engine
