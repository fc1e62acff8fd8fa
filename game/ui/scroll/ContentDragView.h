#pragma once
// What the two velocity-style drag components (ScrollView, ScrollView1) share: a content
// transform moved straight by the primary pointer, with the view's extent fixed to the
// 10.8 x 19.2 design screen centred on the origin and the content taken to be the same
// area moved by the pointer. A press anywhere on the screen begins a drag, the release
// ends it; in between each frame calls OnDrag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ContentDragView : public engine::Component {
 public:
  enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  engine::Vector2 m_Velocity;  // units per second
  bool m_Dragging = false;
  engine::Vector2 m_PrevPosition;             // the content's local position a frame ago
  engine::Vector2 m_PointerStartLocalCursor;  // the pointer at the press
  engine::Vector2 m_ContentStartPosition;     // the content's local position at the press
  engine::Ref<engine::Transform> m_Content;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;  // the part of the velocity left after one second
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Horizontal = true;
  bool m_Vertical = false;

  engine::Vector2 velocity() const { return m_Velocity; }
  void SetVelocity(engine::Vector2 v) { m_Velocity = v; }
  bool IsActive() const { return true; }

  virtual void OnBeginDrag();
  virtual void OnEndDrag();
  virtual void OnDrag() = 0;

  // The correction that cancels the movement `delta` along each axis that is switched
  // off (none for Unrestricted), so the content never leaves the design screen that way.
  static engine::Vector2 InternalCalculateOffset(bool horizontal, bool vertical, MovementType movementType,
                                                 engine::Vector2 delta);

  void Update() override;

 protected:
  // The primary pointer in world units through the main camera.
  engine::Vector2 Pointer() const;
  engine::Vector2 ContentPosition() const;
  void SetContentPosition(engine::Vector2 p);
};
