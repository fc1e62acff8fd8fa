#pragma once
// Small marks that many boards take from the object pool, each registered here once:
// the focus ring drawn around a button or cell that wants a tap, and a short floating text
// ("Copied!", "Collect in order") that goes back to its pool by itself after a moment; and the
// placing of a mark on what it marks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace PooledMarks {

inline constexpr int kFocusRing = 90014;
inline constexpr int kFloatingText = 90037;

// Registers the templates of both marks under "PoolingObjects/...".
void Register();

// Puts `mark` on `target` at local `at`, unit scale, and draws its pictures `order` steps in
// front of the target's own (those not in a pooled mark placed on it too). The mark then draws
// in the band of the board it lies on (BoardBands), like every other part of that board, so a
// board opened over it covers it. A target without pictures leaves the mark at `order` in its
// band. The mask is set too, since a pooled mark comes back with what its last user set.
void PlaceOn(engine::GameObject& mark, engine::GameObject& target, engine::Vector3 at, int order = 0,
             engine::MaskInteraction mask = engine::MaskInteraction::None);

// Puts `mark` on `target` at its centre, unit scale, drawn just behind the target's own
// pictures: a mark larger than its target shows as a frame round it and hides none of it.
void PlaceUnder(engine::GameObject& mark, engine::GameObject& target);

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
