#pragma once
// The drag-scroll container of the lists on boards and popups. Under its object lie the
// view port ("View Port"), which moves and carries the list with the list's extent box
// ("Content") below it, and the bound box ("BoundImage"): the visible area, where a press
// arms the view. A press that moves more than 0.15 units drags the list along the axis; a
// release glides on. Boards fill the content, size its box, then place the list with
// SetPosition or glide it with MoveToPosition, and freeze it with SetEnableScrollView while a
// popup covers it.
//
//   scroll.SetPosition({0, -itemOffset, 0});        // bring an item into view
//   scroll.MoveToPosition({0, 0, 0}, 5, 0);          // glide back to the top
//
// Boxes are measured in their own objects' local frames (centre = the box offset) and the
// limits are view port positions in its parent's frame; SetPosition and MoveTo subtract the
// parent's world position first. The frames agree when the view port's parent sits at the
// world origin with unit scale, which is how the boards build their lists.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/scroll/OneAxisScrollView.h"

namespace engine {
class BoxCollider2D;
}

namespace Quorlan {

class ScrollView : public OneAxisScrollView {
 public:
  // When set, it must return true for a press to arm the view and for a drag to begin.
  std::function<bool()> condition;
  engine::Ref<engine::BoxCollider2D> boxBound;    // the visible area ("BoundImage")
  engine::Ref<engine::BoxCollider2D> boxContent;  // the list's extent ("Content" of the view port)
  bool autoScroll = false;                        // scrolls by itself from its start edge
  bool scrollInverse = false;                     // auto-scroll starts at the other edge and runs the other way
  float speedAutoScroll = 1;                      // units per second; also the speed of MoveToPosition(end)
  float timeDelay = 0;            // seconds before auto-scroll starts; also the wait of MoveToPosition(end)
  float timeCount = 0;            // game seconds since the view last became active
  engine::Vector3 mousePosition;  // this frame's pointer, limited to the camera's range (z 0)

  // Disarms, stops every glide and puts the list at the world position, held in the limits.
  void SetPosition(engine::Vector3 pos);
  // Puts the view port at pos minus its parent's local position: no limits, nothing stopped.
  void SetPositionForced(engine::Vector3 pos);
  // Puts the view port at the auto-scroll start edge.
  void SetPositionAppear();
  // Stops every glide, then glides to `end` at speedAutoScroll after timeDelay.
  void MoveToPosition(engine::Vector3 end);
  // Glides to `end` (a world position, held in the limits) after `delay` game seconds,
  // closing min(speed x real frame time, 1) of the way each frame; other glides go on.
  void MoveToPosition(engine::Vector3 end, float speed, float delay);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 protected:
  engine::Routine MoveTo(engine::Vector3 end, float speed, float delay) override;

 private:
  static Extent GetContent(const engine::BoxCollider2D& box);
  float AxisLimit(int axis, bool upper) const override;
  bool ConditionHolds() const { return !condition || condition(); }
  bool InsideBound(engine::Vector3 point) const;
  // The view port's target for a world position: in the parent's frame, held in the limits.
  engine::Vector3 LocalTarget(engine::Vector3 world) const;
  void AutoScrollStep(float dt);
  engine::Vector3 LimitedPointer() const;
};

}  // namespace Quorlan
