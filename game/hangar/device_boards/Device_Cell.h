#pragma once
// The tile of the device grids and of the ships' device slots: frame, icon, level and status
// texts (each with its parent shown only while the text is not empty), the icon of the ship
// that wears the device, and a mark. A tap calls `onPressed`, which the board sets.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Device_Cell : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> cellRenderer, iconRenderer, iconPlayer;
  engine::Ref<engine::TextLabel> textStatus, textLv;
  engine::Ref<engine::GameObject> usedObject;  // optional
  engine::Ref<engine::GameObject> newMark;     // the cell's own new-device mark, optional
  engine::Ref<engine::GameObject> focus;       // the pooled new-device mark the board attached
  std::function<void(Device_Cell&)> onPressed;

  void SetCell(const std::string& lv, const std::string& status, const engine::Sprite& frame,
               const engine::Sprite& icon);
  // None hides the wearer icon.
  void SetIconPlayer(const engine::Sprite* sprite);
  void SetUse(bool used);
  void OnPressedButtonCell();
};
