/*
 * Moves a dragged content and lets it coast once the drag ends. OnDrag places the content from the
 * positions kept at the press, and LateUpdate turns its movement between frames into a velocity.
 * After the drag LateUpdate spends that velocity, so OnDrag hands over nothing but the content's
 * position.
 */
#include "game/ui/scroll/ScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using engine::Vector2;

namespace {

constexpr float kViewWidth = 10.8f, kViewHeight = 19.2f;  // the design screen
constexpr float kRubber = 0.55f;
constexpr float kStopSpeed = 1;        // slower components stop
constexpr float kVelocityFollow = 10;  // per second, while dragging
constexpr float kResting = 1e-10f;     // squared velocity of a content at rest

}  // namespace

Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  return InternalCalculateOffset(/*horizontal=*/true, /*vertical=*/false, m_MovementType, delta);
}

float ScrollView::RubberDelta(float overStretching, float viewSize) {
  return (1 - 1 / (std::fabs(overStretching) * kRubber / viewSize + 1)) * viewSize *
         engine::Mathf::Sign(overStretching);
}

void ScrollView::OnDrag() {
  if (!m_Dragging) return;
  Vector2 position = m_ContentStartPosition + (Pointer() - m_PointerStartLocalCursor);
  const Vector2 offset = CalculateOffset(position - ContentPosition());
  position += offset;
  if (m_MovementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, kViewWidth);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, kViewHeight);
  }
  SetContentPosition(position);
}

void ScrollView::LateUpdate() {
  if (!m_Content) return;
  const float dt = engine::Time::unscaledDeltaTime();
  if (!m_Dragging && m_Velocity.sqrMagnitude() >= kResting) {
    Vector2 position = ContentPosition();
    for (float* v : {&m_Velocity.x, &m_Velocity.y}) {
      if (!m_Inertia) {
        *v = 0;
        continue;
      }
      *v *= std::pow(m_DecelerationRate, dt);
      // Decay alone only nears 0; this cut is what ends the coasting.
      if (std::fabs(*v) < kStopSpeed) *v = 0;
    }
    position += m_Velocity * dt;
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
  }
  // The velocity takes a fifth of the gap to the estimate at dt 0.02 and all of it from 0.1 on; dt
  // 0 would divide by zero.
  if (m_Dragging && m_Inertia && dt > 0) {
    const Vector2 estimate = (ContentPosition() - m_PrevPosition) / dt;
    m_Velocity += (estimate - m_Velocity) * engine::Mathf::Clamp01(kVelocityFollow * dt);
  }
  // Stored on frames without a drag too, so a new drag's first estimate spans one frame.
  m_PrevPosition = ContentPosition();
}
