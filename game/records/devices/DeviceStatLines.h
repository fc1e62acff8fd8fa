#pragma once
// The two stat lines a device board shows for one device: heading, line and icon of the main
// stat, and of the second stat when the device has one; all cleared without a device.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/records/devices/Device.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

struct DeviceStatLines {
  engine::Ref<engine::TextLabel> textStatHeader1, textStatHeader2, textStatDetail1, textStatDetail2;
  engine::Ref<engine::SpriteRenderer> statIcon1, statIcon2;

  // `statSprites`: the icon of the main stat of type t at t - 1, of its second stat at t + 4.
  void Fill(const Device* device, const std::vector<engine::Sprite>& statSprites) const;
};
