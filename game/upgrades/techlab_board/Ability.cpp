/*
 * Fills one ability icon from the values it is given and passes presses on. SetAbility keeps the
 * open state that isActive() reports; an unset scene reference is skipped.
 */
#include "game/upgrades/techlab_board/Ability.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void Ability::Start() {
  if (iconRenderer) iconRenderer->material();  // its own copy
}

void Ability::SetAbility(const std::string& iconSpr, int level, bool isActive) {
  active = isActive;
  const engine::Color tint = isActive ? engine::Color::white() : kGrey;
  if (iconRenderer) {
    iconRenderer->SetSprite(engine::Sprite::Named(iconSpr));
    iconRenderer->SetColor(tint);
  }
  if (boxRenderer) boxRenderer->SetColor(tint);
  if (textLevel) {
    textLevel->SetText(Morvix::Utility::FormatText("Lv{0}", {std::to_string(level)}));
    textLevel->SetColor(tint);
  }
  // The lock is the inverse of the open state, so calling SetAbility again can both lock and
  // unlock the icon.
  if (lockObject) lockObject->SetActive(!isActive);
}

void Ability::OnPressedButtonAbility() {
  if (onClick) onClick(*this);
}
