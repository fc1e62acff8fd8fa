/*
 * Feeds short label strings to ParseRichText and compares the spans with a one-line text picture
 * made by Describe, so each table row reads as source and expected result. The tables cover tags
 * that parse and text that must stay visible; a last test checks the raw colours and the
 * switched-off mode, which the picture cannot show in full.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = TextSpan::Kind;

// White on purpose: a <color=white> tag gives the same value, so only tagColor can tell tagged
// text from plain text.
const Color kBase = Color::white();

// A compact picture of the spans: text as it stands, [N] for icons, | for breaks, with
// the colour as #RRGGBB and the size after @ when a tag set them.
std::string Describe(const std::vector<TextSpan>& spans) {
  // A break takes `continue`, so it never gets style suffixes. The separating space goes before
  // every span but the first, and quotes keep spaces inside a text visible.
  std::string out;
  for (const TextSpan& s : spans) {
    if (!out.empty()) out += " ";
    switch (s.kind) {
      case Kind::LineBreak: out += "|"; continue;
      case Kind::Sprite: out += "[" + std::to_string(s.sprite) + "]"; break;
      case Kind::Text: out += "'" + s.text + "'"; break;
    }
    if (s.tagColor) {
      char hex[16];
      // Adding 0.5 before the cast rounds to the nearest byte, since the cast alone cuts
      // downwards: 0.5 gives 127.5 + 0.5 = 128, printed as 80. Alpha is not printed.
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X", static_cast<int>(s.color.r * 255 + 0.5f),
                    static_cast<int>(s.color.g * 255 + 0.5f), static_cast<int>(s.color.b * 255 + 0.5f));
      out += hex;
    }
    if (s.italic) out += "/i";
    if (s.size > 0) {
      char size[16];
      // %g prints six significant digits without trailing zeros, so the float nearest 7.8 reads as
      // 7.8 and 6 as 6.
      std::snprintf(size, sizeof size, "@%g", s.size);
      out += size;
    }
  }
  return out;
}

// Rows also fix what splits or joins spans: "a</i>b" stays one text because the style does not
// change, while the space before a white "Collect" stays apart. Icons carry the open colour and
// size as text does.
TEST(RichText, ParsesTheTagsLabelsUse) {
  struct Case {
    const char* source;
    const char* spans;
  } cases[] = {
      {"plain", "'plain'"},
      {"<color=#FFCC4E>120</color><sprite=0>", "'120'#FFCC4E [0]"},
      {"{0} <sprite=2> {1}", "'{0} ' [2] ' {1}'"},
      {"<sprite=0>1,200\n<color=green>+600</color>", "[0] '1,200' | '+600'#00FF00"},
      {"<size=7.8>42</size><sprite=3>", "'42'@7.8 [3]"},
      {"<size=6><sprite=4></size> <color=white>Collect</color>", "[4]@6 ' ' 'Collect'#FFFFFF"},
      {"PREMIUM\nFree", "'PREMIUM' | 'Free'"},
      {"a<br>b", "'a' | 'b'"},
      {"<color=\"red\">x</color>", "'x'#FF0000"},
      {"<color=#F00>x", "'x'#FF0000"},  // unclosed: runs to the end
      {"<color=red>a<color=blue>b</color>c</color>d", "'a'#FF0000 'b'#0000FF 'c'#FF0000 'd'"},
      {"<color=red>a<size=5>b</color>c</size>d", "'a'#FF0000 'b'#FF0000@5 'c'@5 'd'"},  // each kind nests alone
      {"</color>x", "'x'"},  // a stray closing tag is dropped
      {"RID 3: <color=green>4/20<sprite=14></color>", "'RID 3: ' '4/20'#00FF00 [14]#00FF00"},
      {"<i>- rules\n- <color=yellow>50</color></i> end", "'- rules'/i | '- '/i '50'#FFEB04/i ' end'"},
      {"<i>never closed", "'never closed'/i"},
      {"a</i>b", "'ab'"},  // a stray closing tag is dropped
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.source, kBase)), c.spans) << c.source;
}

// A rejected opening tag opens nothing, so the </color> after "nocolour" is a stray one and
// vanishes while the opening text stays. In "<<sprite=1>" only the first bracket becomes text, and
// the tag after it still counts.
TEST(RichText, ShowsWhatIsNotATagAsItStands) {
  struct Case {
    const char* source;
    const char* spans;
  } cases[] = {
      {"1 < 2", "'1 < 2'"},
      {"<b>bold</b>", "'<b>bold</b>'"},
      {"<i=1>x", "'<i=1>x'"},
      {"<color=nocolour>x</color>", "'<color=nocolour>x'"},
      {"<size=big>x", "'<size=big>x'"},
      {"<sprite=-1>", "'<sprite=-1>'"},
      {"<<sprite=1>", "'<' [1]"},
      {"a <color=red", "'a <color=red'"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.source, kBase)), c.spans) << c.source;
}

TEST(RichText, KeepsTheLabelColourAndCanBeSwitchedOff) {
  Color grey{0.5f, 0.5f, 0.5f, 0.25f};
  // The two letters must not be joined: the first keeps the label's grey with its alpha of 0.25
  // and no tag mark.
  auto spans = ParseRichText("a<color=red>b</color>", grey);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].color, grey);
  EXPECT_FALSE(spans[0].tagColor);
  EXPECT_EQ(spans[1].color, Color::red());

  EXPECT_EQ(Describe(ParseRichText("<sprite=1>\nx", kBase, false)), "'<sprite=1>' | 'x'");
}

}  // namespace
}  // namespace engine
