#pragma once
// A material: a named bag of shader values (floats, colours, texture offset and scale)
// that renderers draw with. Renderers share a material until one asks for its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct TextureTransform {
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  bool operator==(const TextureTransform&) const = default;
};

class Material {
 public:
  // Shader value names the placeholder drawing understands.
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kMainTex = "_MainTex";
  static constexpr std::string_view kEffectAmount = "_EffectAmount";  // 1 grey, 0 full colour
  static constexpr std::string_view kWhite = "_White";                // hit flash towards white
  static constexpr std::string_view kBlack = "_Black";                // colour added (black adds nothing)
  static constexpr std::string_view kFillPercentage = "_Fillpercentage";
  static constexpr std::string_view kProgress = "_Progress";
  static constexpr std::string_view kShineLocation = "_ShineLocation";
  static constexpr std::string_view kStencilComp = "_StencilComp";

  explicit Material(std::string name = "Material") : name_(std::move(name)) {}
  // A copy carries every value and the name.
  Material(const Material& other) = default;
  Material& operator=(const Material&) = default;

  static std::shared_ptr<Material> Create(std::string name) { return std::make_shared<Material>(std::move(name)); }
  // The shared material sprite renderers start with: declares "_Color" white.
  static const std::shared_ptr<Material>& DefaultSprite();
  // The shared material of rich-text labels: declares "_Color" white and "_StencilComp" 8.
  static const std::shared_ptr<Material>& DefaultText();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // A value exists once set (or declared by the material it was copied from).
  bool HasProperty(std::string_view name) const;

  float GetFloat(std::string_view name) const;  // 0 when absent
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;  // clear when absent
  void SetColor(std::string_view name, Color value);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  // "_Color", white when the material has none.
  Color color() const;
  void SetColor(Color value) { SetColor(kColor, value); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }
  // The picture the main texture shows (a placeholder sprite name); empty draws plain colour.
  const std::string& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::string spriteName) { mainTexture_ = std::move(spriteName); }

 private:
  std::string name_;
  std::string mainTexture_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureTransform, std::less<>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
