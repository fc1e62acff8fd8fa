#pragma once
// A count in a small badge that widens with its digits (a start item's or the overdrive stock):
// the badge is max(0.71, 0.2 + 0.2 x digits) wide and 0.47 high, and the count is centred in it.
#include <string>

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace CountBadge {

inline constexpr float kHeight = 0.47f;
inline constexpr float kMinWidth = 0.71f;

// Shows `shown` in `label` over `badge`, sized to it; either may be missing.
void Show(engine::SpriteRenderer* badge, engine::TextLabel* label, const std::string& shown);

}  // namespace CountBadge
