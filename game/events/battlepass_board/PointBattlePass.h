#pragma once
// One cell of a pass's threshold strip in its information popup: a level and the kills (the
// classic pass) or points (the mission pass) that open it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"

class PointBattlePass : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textLevel, textKill;

  // Cell i of a strip shows level i + 1 and thresholds[i]; cells beyond the thresholds hide.
  static void FillStrip(const std::vector<PointBattlePass*>& cells, const std::vector<int>& thresholds);
};
