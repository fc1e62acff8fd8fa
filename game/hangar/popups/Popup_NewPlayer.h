#pragma once
// The popup that announces a ship (or, in its drone variant, a drone) just obtained: header,
// info, name, pictures and, for a ship, its model in the skin of its rank, which it also
// records as the ship's chosen skin.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Popup_NewPlayer : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_NewPlayer";
  static constexpr float kModelScale = 0.6f;

  engine::Ref<engine::TextLabel> textHeader, textInfo, textName;
  std::vector<engine::Ref<engine::SpriteRenderer>> icons;
  engine::Ref<engine::SpriteRenderer> cell, avatar;  // the frame is optional
  bool isDrone = false;
  engine::Ref<engine::Transform> parentObjects;  // the ship's model, or one model per drone
  int modelOrderRaise = 4;                       // how far the model draws in front of its own order

  void SetPopup(const std::string& header, const std::string& info, const engine::Sprite& icon,
                const engine::Sprite& cellSprite, const std::string& name, const engine::Sprite& avatarSprite, int id);
};
