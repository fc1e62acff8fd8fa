#pragma once
// Reveals the one to three devices a market box just gave, one box after the other over a
// darkening cover: box picture, device icon, rank border, level numeral and stat lines. The
// market has already added and saved the devices; closing only hides the overlay.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/records/devices/DeviceStatLines.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class UnboxingBoxDevice : public engine::Component {
 public:
  static constexpr int kBoxes = 3;

  std::function<void()> eventExit;
  std::array<engine::Ref<engine::GameObject>, kBoxes> parentBoxDevices;
  std::array<engine::Ref<engine::SpriteRenderer>, kBoxes> boxRenderer, iconRenderer, borderRenderer;
  std::array<engine::Ref<engine::TextLabel>, kBoxes> textLevel;
  std::array<DeviceStatLines, kBoxes> statLines;
  std::vector<engine::Sprite> borderSprites;  // by rank C..SS
  std::vector<engine::Sprite> statSprites;
  engine::Ref<engine::SpriteRenderer> coverRenderer;

  // One entry per device in each list, at most three devices.
  void SetDevice(const std::vector<engine::Sprite>& boxSprites, const std::vector<engine::Sprite>& deviceIcons,
                 const std::vector<DevicePtr>& devices);
  void OnPressedButtonExit();

 private:
  engine::Routine Reveal(int count);
  engine::RoutineHandle reveal;
};
