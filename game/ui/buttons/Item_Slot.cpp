#include "game/ui/buttons/Item_Slot.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {

constexpr float kBadgeHeight = 0.47f;
constexpr float kBadgeMinWidth = 0.71f;

}  // namespace

void Item_Slot::SetInfo(int number, bool isSelected, bool isFree) {
  fxSelected->SetActive(isSelected);
  fxAdd->SetActive(number == 0 && !isFree);

  const std::string shown = std::to_string(isSelected ? number - 1 : number);
  textNumber->SetText(shown);
  const float width = std::max(kBadgeMinWidth, 0.2f + 0.2f * static_cast<float>(shown.size()));
  boxNumberRenderer->SetSize({width, kBadgeHeight});
  textNumber->transform().SetLocalPosition({-0.5f * width, 0, -0.1f});
  if (engine::Transform* badge = textNumber->transform().parent())
    badge->gameObject().SetActive(!isFree && !isSelected);
}
