#pragma once
// One ability icon of the tech lab: its picture, the stat level it opens at, white while open
// and grey with its lock while not.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Ability : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> iconRenderer, boxRenderer;
  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<engine::TextLabel> textLevel;

  std::function<void(Ability&)> onClick;

  void Start() override;
  void SetAbility(const std::string& iconSpr, int level, bool isActive);
  void OnPressedButtonAbility();
  bool isActive() const { return active; }

 private:
  bool active = false;
};
