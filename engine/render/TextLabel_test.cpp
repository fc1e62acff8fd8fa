/*
 * Tests text from parsed spans to drawn quads. The TextLayout tests feed rich text through the
 * parser and LayoutText and compare the result with the font's own metrics, so they hold no
 * measured glyph widths. The TextLabel tests put a label in a fixture scene and check what it
 * adds: preferred and automatic sizes, the child that draws icons, masks, fading and slant. Font
 * metrics are per em, so expected sizes are multiplied by the em: 0.5 for font size 5.
 */
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTesting_test.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

const FontMetrics& Font() { return FontMetrics::Default(); }

// Parses with white as the base colour. The default settings wrap at 20 units and centre the text.
TextLayout Layout(std::string_view text, TextLayoutSettings s = {}) {
  return LayoutText(ParseRichText(text, Color::white()), s);
}

TEST(TextLayout, MeasuresWithTheFontsAdvances) {
  ASSERT_TRUE(Font().loaded()) << "the DejaVu font is missing";
  TextLayoutSettings s;
  s.fontSize = 5;  // half a unit per em
  TextLayout one = Layout("Score 1200", s);
  EXPECT_NEAR(one.width, Font().Width("Score 1200") * 0.5f, 1e-4f);
  EXPECT_NEAR(one.height, Font().lineHeight() * 0.5f, 1e-5f);
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_GT(Layout("WWW", s).width, Layout("iii", s).width);

  // The height adds up both lines, while the width is that of the wider one.
  TextLayout two = Layout("Score\n1200 coins", s);
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_NEAR(two.height, 2 * Font().lineHeight() * 0.5f, 1e-5f);
  EXPECT_NEAR(two.width, Font().Width("1200 coins") * 0.5f, 1e-4f);
}

TEST(TextLayout, SizeTagsAndIconsTakeTheirOwnRoom) {
  TextLayoutSettings s;
  s.fontSize = 3;
  // A size tag gives an absolute size: 6 means 0.6 units per em whatever the label's size of 3,
  // which gives 0.3.
  TextLayout sized = Layout("a<size=6>b</size>", s);
  ASSERT_EQ(sized.runs.size(), 2u);
  EXPECT_NEAR(sized.runs[0].em, 0.3f, 1e-6f);
  EXPECT_NEAR(sized.runs[1].em, 0.6f, 1e-6f);
  EXPECT_NEAR(sized.height, Font().lineHeight() * 0.6f, 1e-5f);  // the tallest run sets the line
  EXPECT_EQ(sized.runs[0].baseline, sized.runs[1].baseline);

  TextLayout icon = Layout("5<sprite=1>", s);
  ASSERT_EQ(icon.runs.size(), 2u);
  EXPECT_TRUE(icon.runs[1].sprite);
  EXPECT_EQ(icon.runs[1].spriteIndex, 1);
  // The descent is negative, so the difference is the full height of the text box, and the icon is
  // a square of that side.
  EXPECT_NEAR(icon.runs[1].box.width, (Font().ascent() - Font().descent()) * 0.3f, 1e-5f);
  EXPECT_NEAR(icon.runs[1].box.xMin(), icon.runs[0].box.xMax(), 1e-5f);
}

TEST(TextLayout, WrapsWordsAtTheRectangleWidth) {
  TextLayoutSettings s;
  s.fontSize = 5;
  s.rect = {3, 5};
  const char* text = "the quick brown fox jumps over the lazy dog";
  TextLayout wrapped = Layout(text, s);
  EXPECT_GT(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, 3.f + 1e-4f);
  EXPECT_NEAR(wrapped.height, wrapped.lineCount * Font().lineHeight() * 0.5f, 1e-4f);
  // front() needs text that is not empty; that holds because this string has no icons, whose runs
  // carry no text.
  for (const TextRun& r : wrapped.runs) EXPECT_NE(r.text.front(), ' ') << "a wrapped line starts with a blank";

  s.wordWrap = false;
  EXPECT_EQ(Layout(text, s).lineCount, 1);
  // A single word longer than the line stays whole.
  s.wordWrap = true;
  // Narrower than the word. A line is broken only in front of a word that has something before it,
  // so no empty line appears.
  s.rect = {0.5f, 5};
  EXPECT_EQ(Layout("extraordinarily", s).lineCount, 1);
}

TEST(TextLayout, ATabIsABlankFourSpacesWide) {
  TextLayoutSettings s;
  s.fontSize = 5;
  // Wide enough for one line, so the widths compare the blanks alone.
  s.rect = {20, 5};
  const TextLayout tabbed = Layout("A: 30%.\tB: 70%.", s);
  EXPECT_NEAR(tabbed.width, Layout("A: 30%.    B: 70%.", s).width, 1e-5f);
  for (const TextRun& r : tabbed.runs) EXPECT_EQ(r.text.find('\t'), std::string::npos) << "no glyph is asked for a tab";
  s.rect = {2, 5};
  EXPECT_GT(Layout("A: 30%.\tB: 70%.", s).lineCount, 1) << "a line breaks at a tab as at a space";
}

TEST(TextLayout, AlignsInTheRectangle) {
  struct Case {
    TextAlignment alignment;
    float left;  // expected left edge of the line, for a line of width w
    float top;   // expected top of the text, for height h
  };
  TextLayoutSettings s;
  s.fontSize = 5;
  s.rect = {8, 4};
  // The size of the text does not depend on its alignment, so one probe serves each case.
  TextLayout probe = Layout("Go", s);
  float w = probe.width, h = probe.height;
  // The rectangle reaches from -4 to 4 and from -2 to 2. For BottomRight the line ends at 4, so it
  // starts at 4 - w, and the text ends at -2, so its top is at -2 + h.
  Case cases[] = {{TextAlignment::TopLeft, -4, 2},
                  {TextAlignment::Center, -w / 2, h / 2},
                  {TextAlignment::BottomRight, 4 - w, -2 + h},
                  {TextAlignment::Top, -w / 2, 2},
                  {TextAlignment::Left, -4, h / 2}};
  for (const Case& c : cases) {
    s.alignment = c.alignment;
    TextLayout l = Layout("Go", s);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_NEAR(l.runs[0].box.xMin(), c.left, 1e-5f) << static_cast<int>(c.alignment);
    // The baseline lies one ascent below the top of the line, here at 0.5 units per em.
    EXPECT_NEAR(l.runs[0].baseline, c.top - Font().ascent() * 0.5f, 1e-5f) << static_cast<int>(c.alignment);
  }
}

TEST(TextLabelSize, PreferredSizeAndAutomaticSizing) {
  testing::RenderFixture f;
  auto& label = f.Add<TextLabel>("label", {0, 0}, "Hello world");
  label.SetFontSize(4);
  EXPECT_NEAR(label.preferredWidth(), Font().Width("Hello world") * 0.4f, 1e-4f);
  EXPECT_NEAR(label.preferredHeight(), Font().lineHeight() * 0.4f, 1e-5f);

  // The preferred width ignores wrapping; the height is that of the wrapped text.
  label.SetRectSize({1.5f, 5});
  EXPECT_NEAR(label.preferredWidth(), Font().Width("Hello world") * 0.4f, 1e-4f);
  // 1.5 units hold only one of the two words, hence two lines.
  EXPECT_NEAR(label.preferredHeight(), 2 * Font().lineHeight() * 0.4f, 1e-5f);

  // Without wrapping the text stays on one line, so the width of 2 decides the size.
  label.SetEnableWordWrapping(false);
  label.SetRectSize({2, 1});
  label.SetEnableAutoSizing(true);
  label.SetFontSizeMin(1);
  label.SetFontSizeMax(4.5f);
  float chosen = label.fontSize();
  EXPECT_LT(chosen, 4.5f);
  EXPECT_GT(chosen, 1.f);
  EXPECT_LE(label.layout().width, 2.f + 1e-3f);
  // The step of 0.05 is far above the search's own error: 3.5 halved 14 times is about 0.0002.
  EXPECT_GT(Font().Width("Hello world") * (chosen + 0.05f) * kEmPerFontSize, 2.f);  // no larger size fits

  // The new text drops the layout, so the size is chosen again. The maximum is tried first, which
  // is why it comes back exactly.
  label.SetText("Hi");
  EXPECT_FLOAT_EQ(label.fontSize(), 4.5f);  // short text takes the largest size
}

TEST(TextLabelDraw, TextRunsAndIconsAreSeparateWithTheirOwnMasks) {
  testing::RenderFixture f;
  Camera& camera = testing::MakeMainCamera();
  auto& label = f.Add<TextLabel>("price", {0, 0}, "<color=#FFCC4E>250</color> <sprite=0>");
  f.Frames(1);
  TextSubMesh* sub = label.subMesh();
  ASSERT_NE(sub, nullptr) << "a label with an icon has a sub-renderer";

  DrawList list = BuildDrawList(f.render, camera);
  // The blank is a run of its own because it lies outside the colour tag and so differs in colour
  // from "250".
  ASSERT_EQ(list.items.size(), 2u);  // "250" and the coin; the blank between them draws nothing
  const DrawItem* text = &list.items[0];
  const DrawItem* icon = &list.items[1];
  // The check does not rely on which of the two is drawn first.
  if (text->texture.kind != TextureKind::Text) std::swap(text, icon);
  EXPECT_EQ(text->texture.name, "250");
  EXPECT_NEAR(text->texture.em, 0.3f, 1e-6f);
  EXPECT_EQ(list.vertices[text->firstVertex].color, Color::FromBytes(0xFF, 0xCC, 0x4E));
  EXPECT_EQ(icon->texture.kind, TextureKind::Sprite);
  EXPECT_EQ(icon->texture.name, TextLabel::IconName(0));

  // A masked list sets the stencil compare of the label and of its sub-renderer apart.
  label.fontMaterial().SetFloat(Material::kStencilComp, 3);
  list = BuildDrawList(f.render, camera);
  // The icon stays unmasked at this point: the stencil was set on the label's own material, and
  // the child has another. A list that masks labels has to set both.
  for (const DrawItem& item : list.items)
    EXPECT_EQ(item.mask,
              item.texture.kind == TextureKind::Text ? MaskInteraction::VisibleInsideMask : MaskInteraction::None);
  sub->material().SetFloat(Material::kStencilComp, 3);
  list = BuildDrawList(f.render, camera);
  for (const DrawItem& item : list.items) EXPECT_EQ(item.mask, MaskInteraction::VisibleInsideMask);
}

TEST(TextLabelDraw, FadingTheLabelFadesTaggedColoursToo) {
  testing::RenderFixture f;
  Camera& camera = testing::MakeMainCamera();
  auto& label = f.Add<TextLabel>("fade", {0, 0}, "<color=green>+5</color>");
  label.SetColor({1, 1, 1, 0.3f});
  f.Frames(1);
  DrawList list = BuildDrawList(f.render, camera);
  ASSERT_EQ(list.items.size(), 1u);
  // The tag's alpha of 1 times the label's 0.3. The green itself is not dimmed.
  EXPECT_NEAR(list.vertices[0].color.a, 0.3f, 1e-6f);
  EXPECT_EQ(list.vertices[0].color.g, 1.f);
}

TEST(TextLabelDraw, SlantedTextLeansItsTopEdge) {
  testing::RenderFixture f;
  Camera& camera = testing::MakeMainCamera();
  // No blank separates the two halves; the change of slant alone splits them into two runs.
  f.Add<TextLabel>("rules", {0, 0}, "<i>ab</i>cd");
  f.Frames(1);
  DrawList list = BuildDrawList(f.render, camera);
  ASSERT_EQ(list.items.size(), 2u) << "the slanted and the upright words draw apart";
  for (const DrawItem& item : list.items) {
    // A quad is stored as two triangles, so vertex 5 is the fourth corner, the top left, and
    // vertex 0 the bottom left.
    const DrawVertex* quad = &list.vertices[item.firstVertex];
    const float lean = quad[5].position.x - quad[0].position.x;  // top left over bottom left (0, 1, 2, 0, 2, 3)
    if (item.texture.name == "ab") EXPECT_GT(lean, 0.01f);
    else EXPECT_NEAR(lean, 0, 1e-6f) << item.texture.name;
  }
}

}  // namespace
}  // namespace engine
