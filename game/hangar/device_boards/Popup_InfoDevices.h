#pragma once
// The summary of a ship's fitted devices: one row per stat that some fitted device raises, the
// main stats of types 1..5 first, then their second stats, each with its total. Shown only when
// there is a row. The rows scroll inside the popup's visible area when they are more than it holds.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/home/notices/Popup_Notices.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextLabel;
}  // namespace engine
namespace Quorlan {
class ScrollView;
}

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
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<engine::BoxCollider2D> boxBound;    // the visible area
  engine::Ref<engine::BoxCollider2D> boxContent;  // the scrolled area, as tall as the rows

  // The ten totals of the ship's fitted devices: main stats of types 1..5, then second stats.
  static std::array<float, 10> Totals(int shipId);
  void SetInfoDevices(int shipId);

 private:
  // The column's first row just under the top of the visible area, the content box from there
  // down past the last of `rows` rows (never shorter than the visible area).
  void FitContent(int rows);
};
