#pragma once
// Small marks that many boards take from the object pool, each registered here once:
// the focus ring drawn around a button or cell that wants a tap, and a short floating text
// ("Copied!", "Collect in order") that goes back to its pool by itself after a moment.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace PooledMarks {

inline constexpr int kFocusRing = 90014;
inline constexpr int kFloatingText = 90037;
inline constexpr int kMarkOrder = 255;  // in front of the boards and their cells

// Registers the templates of both marks under "PoolingObjects/...".
void Register();

// Builds a floating text of pool `poolId` on `root`: a label child and the timer sending it back.
void BuildFloatingText(engine::GameObject& root, int poolId, float size);

// Shows `text` on a floating text taken from pool `poolId` at `at`; nothing when the scene
// has no pool.
void ShowFloatingText(const std::string& text, engine::Vector3 at, engine::Color color = engine::Color{1, 1, 1, 1},
                      int poolId = kFloatingText);

}  // namespace PooledMarks

// On a pooled text: back to the pool after its time on screen (real time).
class FloatingText : public engine::Component {
 public:
  float seconds = 1.5f;
  void OnEnable() override;
  void ReturnToPool();
};
