#pragma once
// What the one-axis drag-scroll views (Quorlan::ScrollView, scr::ScrollView) share: a view
// port that moves along one axis between four limits, the drag that follows the pointer
// (held at the limits with `lockBound`), and the release glide.
//
// Limits are positions of the view port in its parent's frame: GetLeft() is the largest x,
// GetRight() the smallest, GetBottom() the largest y, GetTop() the smallest. Each view
// measures them from its own boxes, afresh on every use.
//
// The release glide moves the view port by the last frame's pointer movement, each frame's
// step the previous one divided by 1 + friction, so it covers that movement times
// (1 + friction) / friction in all. It ends once the rest could not be seen. A list released
// past its end springs back to the limit beside it, at speed forceAmplitude x 10.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/scroll/TypeScroll.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class OneAxisScrollView : public engine::Component {
 public:
  engine::Ref<engine::Camera> cameraView;
  engine::Ref<engine::GameObject> viewPort;  // the object that moves and carries the list
  TypeScroll type = TypeScroll::vertical;
  float friction = 0.2f;
  float forceAmplitude = 1;
  bool lockBound = false;  // dragging and the release glide never leave the limits

  engine::Vector3 offsetPosition;    // pointer minus the view port's local position at the grab
  engine::Vector3 oldMousePosition;  // the pointer of the previous frame
  bool push = false;                 // a drag is in progress
  int touchCount = 0;                // touches seen at the last arming or re-anchoring
  engine::Vector3 pushPos;           // the pointer at the press
  bool canPush = false;              // armed: a drag may begin

  bool EnableScrollView() const { return enableScrollView; }
  // Switching off also ends a drag in progress (without a glide); a running glide goes on.
  void SetEnableScrollView(bool enable);

  float GetLeft() const { return AxisLimit(0, true); }
  float GetRight() const { return AxisLimit(0, false); }
  float GetTop() const { return AxisLimit(1, false); }
  float GetBottom() const { return AxisLimit(1, true); }

  // (1, 0, 0) for horizoltal, (0, 1, 0) for vertical.
  engine::Vector3 GetDirection() const;
  // The position with its scroll-axis coordinate limited to the limits; when the content is
  // smaller than the view (lower limit above the upper one) the upper limit wins.
  engine::Vector3 GetPositionInBound(engine::Vector3 position) const;

 protected:
  // A drag is farther than this from the press; closer, the press stays a tap.
  static constexpr float kDragThreshold = 0.15f;

  // A box as the view measures it: its centre and half sizes.
  struct Extent {
    engine::Vector3 center, extents;
  };
  // Along x (axis 0) or y (1): the largest view port coordinate, or the smallest; measured
  // by each view from its own boxes.
  virtual float AxisLimit(int axis, bool upper) const = 0;

  bool horizontal() const { return type == TypeScroll::horizoltal; }
  // The scroll-axis coordinate of a vector.
  float Along(const engine::Vector3& v) const { return horizontal() ? v.x : v.y; }
  float& Along(engine::Vector3& v) const { return horizontal() ? v.x : v.y; }
  // The largest and the smallest view port coordinate along the axis.
  float UpperLimit() const { return horizontal() ? GetLeft() : GetBottom(); }
  float LowerLimit() const { return horizontal() ? GetRight() : GetTop(); }

  // The view port's local position follows the pointer along the axis; the cross axis goes
  // to 0, and so does the depth unless `keepDepth`. With `lockBound` the drag is held at the
  // limits and re-anchored there, so the list follows at once when the finger turns back.
  void DragAlongAxis(engine::Vector3 pointer, bool keepDepth);
  // The pointer's movement since the previous frame, along the axis (and in depth).
  engine::Vector3 LastMove(engine::Vector3 pointer) const;

  // The release glide (a routine of this component).
  engine::Routine MoveAdd(engine::Vector3 direction);
  // The targeted glide of the view; the release glide's spring-back is one.
  virtual engine::Routine MoveTo(engine::Vector3 end, float speed, float timeDelay) = 0;

  bool enableScrollView = true;

 private:
  // Holds `p` at the limits; true when it was beyond one.
  bool HoldAtLimits(engine::Vector3& p) const;
  // Starts the spring-back when `at` lies beyond a limit; true when one started.
  bool SpringBackIfBeyond(engine::Vector3 at);
};
