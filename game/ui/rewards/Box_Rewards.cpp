#include "game/ui/rewards/Box_Rewards.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {

std::int64_t PowerOfTen(int exponent) {
  std::int64_t p = 1;
  for (int i = 0; i < exponent; ++i) p *= 10;
  return p;
}

// A positive value with at most three decimals, trailing zeros and a bare point dropped, the
// way single-precision numbers are formatted by the game's number format: first to seven
// significant digits, then to three decimals with halves rounded up. So 12345.678 reads
// "12345.68" and 1.0005 reads "1.001".
std::string UpToThreeDecimals(float value) {
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(value));  // "d.dddddde+XX"
  std::int64_t mantissa = scientific[0] - '0';
  for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (scientific[i] - '0');
  const int exponent = static_cast<int>(std::strtol(scientific + 9, nullptr, 10));
  // value = mantissa × 10^(exponent − 6), so thousandths = mantissa × 10^(exponent − 3).
  const int shift = exponent - 3;
  std::int64_t thousandths = 0;
  if (shift >= 0) {
    thousandths = mantissa * PowerOfTen(shift);
  } else {
    const std::int64_t divisor = PowerOfTen(-shift);
    thousandths = (mantissa + divisor / 2) / divisor;
  }
  std::string text = std::to_string(thousandths / 1000);
  if (int fraction = static_cast<int>(thousandths % 1000); fraction != 0) {
    char decimals[8];
    std::snprintf(decimals, sizeof decimals, ".%03d", fraction);
    std::string tail(decimals);
    while (tail.back() == '0') tail.pop_back();
    text += tail;
  }
  return text;
}

}  // namespace

void Box_Rewards::SetInfo(const engine::Sprite& _boxSpr, const engine::Sprite& _iconSpr, int number, bool _isCards,
                          float _scaleIcon, std::string_view _strBonus) {
  this->number = number;
  SetBoxSprite(_boxSpr);
  SetIconSprite(_iconSpr, _scaleIcon);
  objCards->SetActive(_isCards);
  if (textBonus) {
    engine::Transform* frame = textBonus->transform().parent();
    if (!_strBonus.empty()) textBonus->SetText(std::string(_strBonus));
    if (frame) frame->gameObject().SetActive(!_strBonus.empty());
  }
  SetNumber(number);
}

void Box_Rewards::SetNumber(int _number) {
  number = _number;
  if (boxRenderer && boxWidth_ <= 0) boxWidth_ = boxRenderer->size().x;
  if (_number < 1) {
    textNumber->SetText("");
    borderNumber->SetEnabled(false);
    FitBox(0);
    return;
  }
  const std::string text = "x" + GetShortNumber(_number);
  textNumber->SetText(text);
  const float characters = static_cast<float>(text.size());
  // The frame follows the count's length, but never ends inside the count: a font drawn wider
  // than the length allows (a small cell grows its count back to a readable size) widens it.
  constexpr float kFrameEnds = 0.3f;  // the frame's rounded ends, both together
  const float width =
      std::max(std::min(0.1f + xChar * (characters + 1), 2.f), textNumber->preferredWidth() + kFrameEnds);
  borderNumber->SetSize({width, yChar});
  textNumber->SetRectSize({width, textNumber->rectSize().y});
  borderNumber->SetEnabled(true);
  FitBox(width);
}

void Box_Rewards::SetCountFont(float fontSize) {
  if (!boxRenderer || !borderNumber || !textNumber) return;
  yChar = kCountHeight * fontSize / kCountFont;
  const float y = -boxRenderer->size().y / 2 + kFrameInside + yChar / 2;
  const float frameZ = borderNumber->transform().localPosition().z, textZ = textNumber->transform().localPosition().z;
  borderNumber->transform().SetLocalPosition({0, y, frameZ});
  borderNumber->SetSize({borderNumber->size().x, yChar});
  textNumber->transform().SetLocalPosition({0, y, textZ});
  textNumber->SetFontSize(fontSize);
  textNumber->SetRectSize({textNumber->rectSize().x, yChar});
}

void Box_Rewards::FitBox(float countWidth) {
  constexpr float kBoxMargin = 0.25f;  // the box's own frame and a gap, both sides together, beyond the count's frame
  if (!boxRenderer || boxWidth_ <= 0) return;
  const engine::Vector2 size = boxRenderer->size();
  boxRenderer->SetSize({std::max(boxWidth_, countWidth + kBoxMargin), size.y});
}

void Box_Rewards::SetBoxSprite(const engine::Sprite& _spr) { boxRenderer->SetSprite(_spr); }

void Box_Rewards::SetIconSprite(const engine::Sprite& _spr, float _scale) {
  iconRenderer->SetSprite(_spr);
  iconRenderer->transform().SetLocalScale({_scale, _scale, 1});
}

void Box_Rewards::SetGrayScale(bool _gray) {
  const float amount = _gray ? 1.f : 0.f;
  iconRenderer->material().SetFloat(engine::Material::kEffectAmount, amount);
  boxRenderer->material().SetFloat(engine::Material::kEffectAmount, amount);
  for (const auto& renderer : grayRenderers) renderer->material().SetFloat(engine::Material::kEffectAmount, amount);
}

std::string Box_Rewards::GetShortNumber(int number) {
  const float count = static_cast<float>(number);
  if (number < 1'000'000) return std::to_string(number);
  if (number < 100'000'000) return UpToThreeDecimals(count / 1'000.f) + "K";
  if (number < 1'000'000'000) return UpToThreeDecimals(count / 1'000'000.f) + "M";
  return UpToThreeDecimals(count / 1'000'000'000.f) + "B";
}
