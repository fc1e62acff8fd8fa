/*
 * Turns a label's text and settings into a cached layout and draws it in two parts. Setters that
 * affect the result drop the cache, and the next call to layout() parses, sizes and places the
 * text again. The label draws the text runs itself, while a component on a child object draws the
 * icon runs from the same layout with its own material. That child is made on waking or on a later
 * text change, once the layout holds an icon.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr const char* kIconNames[] = {"Icon_Coin",  "Icon_Gem",  "Icon_Energy", "Icon_Star",
                                      "Icon_Video", "Icon_Key0", "Icon_Key1",   "Icon_Key2"};

// Also true for an empty string. Only spaces count, which is enough for runs because the layout
// has already turned tabs into spaces.
bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Slanted text leans its top edge right by kItalicSlant of the box's height.
constexpr float kItalicSlant = 0.2f;

// The lean is added in local space, before the pose, so the slant turns and scales with the label.
// A box 0.5 high leans by 0.1. Corners and uvs share one order, starting at the bottom left.
void AddBox(DrawList& list, const WorldPose& pose, Rect box, Color color, bool italic = false) {
  const float lean = italic ? kItalicSlant * box.height : 0;
  const Vector2 corners[4] = {pose.Apply({box.xMin(), box.yMin()}), pose.Apply({box.xMax(), box.yMin()}),
                              pose.Apply({box.xMax() + lean, box.yMax()}), pose.Apply({box.xMin() + lean, box.yMax()})};
  static constexpr Vector2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad(corners, kUvs, color);
}

}  // namespace

MaskInteraction MaskFromStencil(const Material& material) {
  if (!material.HasProperty(Material::kStencilComp)) return MaskInteraction::None;
  int compare = static_cast<int>(material.GetFloat(Material::kStencilComp));
  if (compare == 3) return MaskInteraction::VisibleInsideMask;
  if (compare == 6) return MaskInteraction::VisibleOutsideMask;
  return MaskInteraction::None;
}

// Indices outside the table still give a name: 8 becomes "Icon_8".
std::string TextLabel::IconName(int index) {
  if (index >= 0 && index < static_cast<int>(std::size(kIconNames))) return kIconNames[index];
  return "Icon_" + std::to_string(index);
}

// Nothing is laid out here, so several setters in a row cost one layout, made when it is next
// read.
void TextLabel::Changed() { layout_.reset(); }

// Equal text returns early and keeps the layout. The cache has to be dropped before EnsureSubMesh,
// which looks for icons in the new layout. Before waking the text is only stored, and Awake makes
// the child.
void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
  if (awake_) EnsureSubMesh();
}

void SetText(const Ref<TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Colours are stored in the laid-out runs, so a new colour needs a new layout although no glyph
// moves.
void TextLabel::SetColor(Color color) {
  color_ = color;
  Changed();
}
void TextLabel::SetFontSize(float size) {
  fontSize_ = size;
  Changed();
}
void TextLabel::SetEnableAutoSizing(bool on) {
  autoSize_ = on;
  Changed();
}
void TextLabel::SetFontSizeMin(float size) {
  fontSizeMin_ = size;
  Changed();
}
void TextLabel::SetFontSizeMax(float size) {
  fontSizeMax_ = size;
  Changed();
}
void TextLabel::SetAlignment(TextAlignment alignment) {
  settings_.alignment = alignment;
  Changed();
}
void TextLabel::SetEnableWordWrapping(bool on) {
  settings_.wordWrap = on;
  Changed();
}
void TextLabel::SetRectSize(Vector2 size) {
  settings_.rect = size;
  Changed();
}
void TextLabel::SetRichText(bool on) {
  richText_ = on;
  Changed();
}

// Untagged text already carries the tint with its alpha, so only tagged spans are multiplied:
// opaque green under a label of alpha 0.3 comes out green with alpha 0.3.
std::vector<TextSpan> TextLabel::Spans(std::string_view text) const {
  const Color tint = color_ * drawMaterial().color();
  std::vector<TextSpan> spans = ParseRichText(text, tint, richText_);
  // A tag's colour replaces the label's, but the label's fading still applies.
  for (TextSpan& s : spans)
    if (s.tagColor) s.color.a *= tint.a;
  return spans;
}

// The largest size from min to max at which the text fits its rectangle.
float TextLabel::FittingSize() const {
  std::vector<TextSpan> spans = Spans(text_);
  // With wrapping on, it is mostly the height that limits the size. Spans with a size tag keep
  // their own size in every trial.
  auto fits = [&](float size) {
    TextLayoutSettings s = settings_;
    s.fontSize = size;
    TextLayout l = LayoutText(spans, s);
    return l.width <= settings_.rect.x + 1e-4f && l.height <= settings_.rect.y + 1e-4f;
  };
  // The largest size is tried first, so short text gets it exactly. Otherwise 14 halvings narrow
  // the range: from 1 to 7.2 the last step is about 0.0004. The smallest size is never tested, so
  // it is returned even when the text overflows at it.
  float lo = fontSizeMin_, hi = std::max(fontSizeMax_, fontSizeMin_);
  if (fits(hi)) return hi;
  for (int i = 0; i < 14; ++i) {
    float mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

// The reference is good only until the next setter drops the layout. FittingSize lays out trial
// copies of its own and does not come back here.
const TextLayout& TextLabel::layout() const {
  if (!layout_) {
    usedSize_ = autoSize_ ? FittingSize() : fontSize_;
    TextLayoutSettings s = settings_;
    s.fontSize = usedSize_;
    layout_ = LayoutText(Spans(text_), s);
  }
  return *layout_;
}

float TextLabel::fontSize() const {
  if (!autoSize_) return fontSize_;
  // Called for its side effect: it brings usedSize_ up to date.
  layout();
  return usedSize_;
}

// Two passes: the height comes from the text as wrapped, then the width with wrapping off. With
// automatic sizing, both use the size chosen for the label's own text, not for the text passed in.
Vector2 TextLabel::GetPreferredValues(std::string_view text) const {
  std::vector<TextSpan> spans = Spans(text);
  TextLayoutSettings s = settings_;
  s.fontSize = fontSize();
  float height = LayoutText(spans, s).height;
  s.wordWrap = false;
  return {LayoutText(spans, s).width, height};
}

float TextLabel::preferredWidth() const { return GetPreferredValues(text_).x; }
float TextLabel::preferredHeight() const { return GetPreferredValues(text_).y; }

TextSubMesh* TextLabel::subMesh() const {
  for (Transform* child : transform().children())
    if (auto* sub = child->gameObject().GetComponent<TextSubMesh>()) return sub;
  return nullptr;
}

// Once made, the child stays; when the text loses its icons it simply finds no icon runs to draw.
void TextLabel::EnsureSubMesh() {
  if (subMesh()) return;
  const auto& runs = layout().runs;
  if (std::none_of(runs.begin(), runs.end(), [](const TextRun& r) { return r.sprite; })) return;
  GameObject& child = GameObject::Create("TextSubMesh", &transform());
  child.SetLayer(gameObject().layer());
  child.AddComponent<TextSubMesh>();
}

void TextLabel::Awake() {
  awake_ = true;
  EnsureSubMesh();
}

MaskInteraction TextLabel::effectiveMask() const { return MaskFromStencil(drawMaterial()); }

void TextLabel::Draw(DrawList& list) const {
  const TextLayout& l = layout();
  WorldPose pose = WorldPose::Of(transform());
  for (const TextRun& run : l.runs) {
    if (run.sprite || Blank(run.text) || run.color.a <= 0) continue;
    list.Begin(*this, {TextureKind::Text, run.text, {}, run.em});
    AddBox(list, pose, run.box, run.color, run.italic);
  }
}

MaskInteraction TextSubMesh::effectiveMask() const { return MaskFromStencil(drawMaterial()); }

// The boxes are in the label's space, so the label's pose is used, not the child's. A disabled
// label hides its icons too.
void TextSubMesh::Draw(DrawList& list) const {
  Transform* parent = transform().parent();
  const TextLabel* label = parent ? parent->gameObject().GetComponent<TextLabel>() : nullptr;
  if (!label || !label->isActiveAndEnabled()) return;
  WorldPose pose = WorldPose::Of(label->transform());
  const ArtEffects effects = EffectsOf(drawMaterial());
  // Icons are drawn untinted, only faded with the label.
  const Color tint{1, 1, 1, label->color().a};
  for (const TextRun& run : label->layout().runs) {
    if (!run.sprite) continue;
    DrawItem& item = list.Begin(*label, {TextureKind::Sprite, TextLabel::IconName(run.spriteIndex), effects});
    // Set after Begin, which was given the label, so that the icon follows this renderer's stencil
    // and not the label's.
    item.mask = effectiveMask();
    AddBox(list, pose, run.box, tint);
  }
}

}  // namespace engine
