#pragma once
// The summary of a ship's fitted devices: one row per stat that some fitted device raises, the
// main stats of types 1..5 first, then their second stats, each with its total. Shown only when
// there is a row.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/home/notices/Popup_Notices.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class DeviceStats : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textStatHeader, textStatDetail;
  engine::Ref<engine::SpriteRenderer> statIcon;
};

class Popup_InfoDevices : public Popup_Notices {
 public:
  static constexpr float kRowSpacing = 0.7f;

  engine::Ref<engine::Transform> parentStats;  // the column of rows, made from `rowTemplate`
  std::string rowTemplate;
  std::vector<engine::Sprite> statSprites;

  // The ten totals of the ship's fitted devices: main stats of types 1..5, then second stats.
  static std::array<float, 10> Totals(int shipId);
  void SetInfoDevices(int shipId);
};
