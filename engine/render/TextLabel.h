#pragma once
// A rich-text label placed in world units: text with <color>, <size> and <sprite=N> tags
// and line breaks, a font size (10 is one unit per em), an optional automatic size between
// a smallest and a largest, a rectangle it wraps and aligns in, and its preferred size.
// Inline icons are drawn by a sub-renderer on a child object ("TextSubMesh"), with its own
// material, so masked lists can set the stencil of both.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextSubMesh;

class TextLabel : public Renderer {
 public:
  TextLabel() : Renderer(nullptr) {}
  explicit TextLabel(std::string text) : Renderer(nullptr), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  Color color() const { return color_; }
  void SetColor(Color color);
  // The size drawn: the one set, or the one chosen when sizing automatically.
  float fontSize() const;
  void SetFontSize(float size);
  bool enableAutoSizing() const { return autoSize_; }
  void SetEnableAutoSizing(bool on);
  float fontSizeMin() const { return fontSizeMin_; }
  void SetFontSizeMin(float size);
  float fontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeMax(float size);
  TextAlignment alignment() const { return settings_.alignment; }
  void SetAlignment(TextAlignment alignment);
  bool enableWordWrapping() const { return settings_.wordWrap; }
  void SetEnableWordWrapping(bool on);
  // The rectangle the text wraps and aligns in, world units, centred on the object.
  Vector2 rectSize() const { return settings_.rect; }
  void SetRectSize(Vector2 size);
  bool richText() const { return richText_; }
  void SetRichText(bool on);

  // Width of the text without wrapping, and height as wrapped in the rectangle, in world
  // units before the transform's scale.
  float preferredWidth() const;
  float preferredHeight() const;
  Vector2 GetPreferredValues(std::string_view text) const;
  const TextLayout& layout() const;

  // The font material (empty until one is given); `fontMaterial()` is the label's own copy.
  const MaterialPtr& fontSharedMaterial() const { return sharedMaterial(); }
  void SetFontSharedMaterial(MaterialPtr m) { SetSharedMaterial(std::move(m)); }
  Material& fontMaterial() { return material(); }
  // The sub-renderer of the inline icons; made once the text has an icon.
  TextSubMesh* subMesh() const;

  // The picture shown for <sprite=N>.
  static std::string IconName(int index);

  MaskInteraction effectiveMask() const override;
  void Awake() override;
  void Draw(DrawList& list) const override;

 protected:
  const MaterialPtr& defaultMaterial() const override { return Material::DefaultText(); }

 private:
  std::vector<TextSpan> Spans(std::string_view text) const;
  float FittingSize() const;
  void Changed();
  void EnsureSubMesh();

  std::string text_;
  Color color_ = Color::white();
  float fontSize_ = 3;
  bool autoSize_ = false;
  float fontSizeMin_ = 1, fontSizeMax_ = 7.2f;
  bool richText_ = true;
  bool awake_ = false;
  TextLayoutSettings settings_;
  mutable std::optional<TextLayout> layout_;
  mutable float usedSize_ = 0;
};

// Writes the label's text; nothing when the label is missing (a template may leave it unset).
void SetText(const Ref<TextLabel>& label, std::string text);

// The sub-renderer of a label's inline icons, on a child of the label's object.
class TextSubMesh : public Renderer {
 public:
  TextSubMesh() : Renderer(nullptr) {}
  MaskInteraction effectiveMask() const override;
  void Draw(DrawList& list) const override;

 protected:
  const MaterialPtr& defaultMaterial() const override { return Material::DefaultText(); }
};

// Stencil compare 3 (equal) draws inside masks, 6 (not equal) outside; others ignore them.
MaskInteraction MaskFromStencil(const Material& material);

}  // namespace engine
