/*
 * Lays out text in three passes. Tokenize cuts the spans into words, blanks, icons and breaks and
 * measures them; BreakLines gathers these into lines; LayoutText stacks the lines in the rectangle
 * and merges neighbouring tokens of one style into runs. Tokens refer to their span by index, so
 * the span list must stay unchanged until the runs are built. Empty input still gives one line of
 * the label's height, with no runs.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kSpacesPerTab = 4;

struct Token {
  enum class Kind { Word, Space, Sprite, Break } kind;
  std::size_t span;  // index of the span it came from
  std::string text;
  float em;
  float width;
};

float EmOf(const TextSpan& s, float fontSize) { return (s.size > 0 ? s.size : fontSize) * kEmPerFontSize; }

float IconWidth(const FontMetrics& font, float em) { return (font.ascent() - font.descent()) * em; }

std::vector<Token> Tokenize(const std::vector<TextSpan>& spans, float fontSize, const FontMetrics& font) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const TextSpan& s = spans[i];
    float em = EmOf(s, fontSize);
    switch (s.kind) {
      case TextSpan::Kind::LineBreak: tokens.push_back({Token::Kind::Break, i, {}, em, 0}); break;
      case TextSpan::Kind::Sprite: tokens.push_back({Token::Kind::Sprite, i, {}, em, IconWidth(font, em)}); break;
      case TextSpan::Kind::Text:
        // Each blank becomes a token of its own, while a word runs up to the next blank. The last
        // word finds none, so its end is capped at the length of the text.
        for (std::size_t at = 0; at < s.text.size();) {
          const bool tab = s.text[at] == '\t', space = tab || s.text[at] == ' ';
          std::size_t end = space ? at + 1 : std::min(s.text.find_first_of(" \t", at), s.text.size());
          // A tab is a wider blank: the font has no glyph for it.
          std::string word = tab ? std::string(kSpacesPerTab, ' ') : s.text.substr(at, end - at);
          float width = font.Width(word) * em;
          tokens.push_back({space ? Token::Kind::Space : Token::Kind::Word, i, std::move(word), em, width});
          at = end;
        }
        break;
    }
  }
  return tokens;
}

struct Line {
  std::vector<Token> tokens;
  float width = 0;
  float em = 0;  // the largest em on the line (the label's when empty)
};

void TrimTrailingSpaces(Line& line) {
  while (!line.tokens.empty() && line.tokens.back().kind == Token::Kind::Space) {
    line.width -= line.tokens.back().width;
    line.tokens.pop_back();
  }
}

// A wrapWidth of 0 turns wrapping off, leaving only explicit breaks. Lines start with the label's
// em so that an empty one still has a height.
std::vector<Line> BreakLines(const std::vector<Token>& tokens, float wrapWidth, float baseEm) {
  std::vector<Line> lines(1);
  lines.back().em = baseEm;
  auto newLine = [&] {
    TrimTrailingSpaces(lines.back());
    lines.emplace_back().em = baseEm;
  };
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Break) {
      newLine();
      continue;
    }
    Line* line = &lines.back();
    // Blanks alone do not count as content, so a word too long for the line stays on it instead of
    // leaving an empty line behind.
    bool hasContent = std::any_of(line->tokens.begin(), line->tokens.end(),
                                  [](const Token& k) { return k.kind != Token::Kind::Space; });
    // Blanks never cause a break: they may run past the edge and are trimmed when the line ends.
    // With a width of 3, a word of 2, a blank of 0.3 and a word of 1 make 3.3, so the second word
    // moves down and the first line measures 2.
    if (t.kind != Token::Kind::Space && wrapWidth > 0 && hasContent && line->width + t.width > wrapWidth + 1e-5f) {
      newLine();
      // Adding a line can move the others in memory, so the pointer is taken again.
      line = &lines.back();
    }
    // When wrapping, later lines drop their leading blanks, even after an explicit break; the
    // first line keeps its own.
    if (t.kind == Token::Kind::Space && line->tokens.empty() && lines.size() > 1 && wrapWidth > 0) continue;
    line->tokens.push_back(t);
    line->width += t.width;
    // The first token replaces the label's em, so a line holding only small text is lower than a
    // normal one.
    line->em = line->tokens.size() == 1 ? t.em : std::max(line->em, t.em);
  }
  TrimTrailingSpaces(lines.back());
  return lines;
}

}  // namespace

TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, const FontMetrics& font) {
  const float baseEm = settings.fontSize * kEmPerFontSize;
  std::vector<Line> lines =
      BreakLines(Tokenize(spans, settings.fontSize, font), settings.wordWrap ? settings.rect.x : 0, baseEm);

  TextLayout layout;
  layout.lineCount = static_cast<int>(lines.size());
  for (const Line& l : lines) {
    layout.width = std::max(layout.width, l.width);
    layout.height += l.em * font.lineHeight();
  }

  const Vector2 rect = settings.rect;
  // Relies on the order of TextAlignment, three columns to a row: BottomRight is 8, giving column
  // 2 and row 2.
  const int column = static_cast<int>(settings.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(settings.alignment) / 3;     // 0 top, 1 middle, 2 bottom
  // For a rectangle 4 high and text 1 high the top is at 2, 0.5 or -1. Text higher than the
  // rectangle runs over its edge.
  float top = row == 0 ? rect.y / 2 : row == 1 ? layout.height / 2 : -rect.y / 2 + layout.height;
  for (const Line& line : lines) {
    // Taken from the line's largest em, so runs of different sizes stand on one baseline.
    float baseline = top - line.em * font.ascent();
    top -= line.em * font.lineHeight();
    float x = column == 0 ? -rect.x / 2 : column == 1 ? -line.width / 2 : rect.x / 2 - line.width;
    for (const Token& t : line.tokens) {
      const TextSpan& span = spans[t.span];
      Rect box{x, baseline + t.em * font.descent(), t.width, t.em * (font.ascent() - font.descent())};
      // The comparisons are exact. A token that fails one starts a new run at its own x, so its
      // place does not change. Comparing baselines keeps runs from joining across lines.
      bool joins = t.kind != Token::Kind::Sprite && !layout.runs.empty() && !layout.runs.back().sprite &&
                   layout.runs.back().baseline == baseline && layout.runs.back().color == span.color &&
                   layout.runs.back().italic == span.italic && layout.runs.back().em == t.em &&
                   layout.runs.back().box.xMax() == x;
      if (joins) {
        layout.runs.back().text += t.text;
        layout.runs.back().box.width += t.width;
      } else {
        TextRun run;
        run.sprite = t.kind == Token::Kind::Sprite;
        run.text = t.text;
        run.spriteIndex = span.sprite;
        run.color = span.color;
        run.italic = span.italic;
        run.em = t.em;
        run.box = box;
        run.baseline = baseline;
        layout.runs.push_back(std::move(run));
      }
      x += t.width;
    }
  }
  return layout;
}

}  // namespace engine
