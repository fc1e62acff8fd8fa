#include "game/ui/templates/BoardParts.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageText.h"
#include "game/ui/buttons/ButtonEvents.h"

namespace BoardParts {
namespace {
constexpr int kTextOrder = kPanelOrder + 2;
constexpr int kButtonOrder = kPanelOrder + 1;
}  // namespace

engine::SpriteRenderer& Panel(engine::GameObject& root, engine::Vector2 size, const std::string& sprite) {
  auto& panel = SceneParts::Sprite(root, sprite, size, kPanelOrder);
  panel.SetDrawMode(engine::SpriteDrawMode::Sliced);
  return panel;
}

engine::TextLabel& Text(engine::GameObject& parent, const std::string& name, const std::string& key,
                        engine::Vector2 at, float fontSize, engine::Vector2 rect) {
  engine::GameObject& object = SceneParts::Child(name, parent, {at.x, at.y, 0});
  auto& label = object.AddComponent<engine::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetRectSize(rect);
  label.SetSortingOrder(kTextOrder);
  if (!key.empty()) {
    auto& text = object.AddComponent<LanguageText>();
    text.text = label;
    text.key = key;
  }
  return label;
}

ButtonEvents& Button(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                     int layer, engine::Component& owner, std::function<void()> onClick, engine::Vector2 size) {
  engine::GameObject& button = SceneParts::Child(name, parent, {at.x, at.y, 0});
  button.SetLayer(layer);
  SceneParts::Sprite(button, name, size, kButtonOrder).SetDrawMode(engine::SpriteDrawMode::Sliced);
  button.AddComponent<engine::BoxCollider2D>().SetSize(size);
  auto& events = button.AddComponent<ButtonEvents>();
  events.type = ButtonType::ScaleIn;
  events.eventClick.AddListener(owner, std::move(onClick));
  Text(button, "Text", key, {}, kTextSize, size);
  return events;
}

void InFrontOf(ButtonEvents& button, int panelOrder) {
  const int lift = panelOrder - kPanelOrder;
  if (auto* sprite = button.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kButtonOrder + lift);
  if (engine::Transform* caption = button.transform().Find("Text"))
    if (auto* label = caption->gameObject().GetComponent<engine::TextLabel>()) label->SetSortingOrder(kTextOrder + lift);
}

}  // namespace BoardParts
