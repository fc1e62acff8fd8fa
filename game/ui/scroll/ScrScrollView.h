#pragma once
// The older one-axis list view built on sprite renderers: the bound sprite is the visible
// area where a press arms the view, the content sprite the list's extent (the whole texture
// of each sprite counts, scaled by its object). It drags and glides like Quorlan::ScrollView
// and may instead snap to pages on release (`fixedStep`), telling `onLookCenter` each grid
// position its glides pass. Its references must be set; it looks nothing up. When it
// becomes active it glides home to (0, 0, 0).
//
// Gates: every predicate in `condition` must hold, in order, stopping at the first false
// (scr::ConditionScrollView adds one for its popups).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/scroll/OneAxisScrollView.h"

namespace engine {
class SpriteRenderer;
}

namespace scr {

class ScrollView : public OneAxisScrollView {
 public:
  std::vector<std::function<bool()>> condition;
  engine::Ref<engine::SpriteRenderer> boundImage;  // the visible area
  engine::Ref<engine::SpriteRenderer> content;     // the list's extent
  bool fixedStep = false;                          // snap to pages on release instead of a free glide
  float forceScroll = 0.2f;  // a release whose last movement squared is below this stays on its page
  float distanceStep = 0;    // page size along x, and the grid of the look-at-centre point
  bool startAction = false;  // the pointer went down since the last release
  std::function<void(engine::Vector3)> onLookCenter;
  engine::Vector3 posCenter;  // the grid position last told to onLookCenter

  bool active() const;
  // Stops every glide, then glides to `end` (a world position) after `delay` game seconds.
  void MoveToPosition(engine::Vector3 end, float speed, float delay);
  // Stops every glide, then glides the view port home to (0, 0, 0).
  void MoveToHome();

  void OnEnable() override { MoveToHome(); }
  void OnDisable() override { startAction = false; }
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

 protected:
  engine::Routine MoveTo(engine::Vector3 end, float speed, float delay) override;

 private:
  static Extent GetContent(const engine::SpriteRenderer& sprite);
  float AxisLimit(int axis, bool upper) const override;
  bool InsideBound(engine::Vector3 point) const;
  engine::Vector3 Pointer() const;

  // Ends a press: the page snap or the release glide, then back to idle.
  void Release(engine::Vector3 pointer);
  void OnUp(engine::Vector3 lastMove);
  // Starts the view-port glide, only while the object is active in the hierarchy.
  void MoveViewPort(engine::Vector3 end, float speed);
  // Each frame the view port closes speed x real frame time of the way to `end`.
  engine::Routine ViewPortGlide(engine::Vector3 end, float speed);
  // With `fixedStep` the view port never leaves the limits along the axis.
  engine::Vector3 HeldWhenPaging(engine::Vector3 p) const;
  // The nearest point of the page grid along x (no grid: x itself).
  float OnGrid(float x) const;
  void ReportLookCenter(engine::Vector3 p);
};

}  // namespace scr
