#include "game/ui/buttons/CountBadge.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace CountBadge {

void Show(engine::SpriteRenderer* badge, engine::TextLabel* label, const std::string& shown) {
  const float width = std::max(kMinWidth, 0.2f + 0.2f * static_cast<float>(shown.size()));
  if (badge) badge->SetSize({width, kHeight});
  if (!label) return;
  label->SetText(shown);
  // Labels are centred on their position: the count sits in the middle of its badge.
  label->SetRectSize({width, kHeight});
  label->transform().SetLocalPosition({0, 0, -0.1f});
}

}  // namespace CountBadge
