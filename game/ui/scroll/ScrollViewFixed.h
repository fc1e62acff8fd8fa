#pragma once
// A horizontal pager: a strip of pages (the active children of `moveParent`, page k at strip
// x = -k x twoObjectsDistance) follows the pointer from a press inside the touch area and,
// on release, glides to a whole page: a swipe past minDistanceToScroll turns at least one
// page, and one more for each full page distance travelled, never beyond indexMaxScreens.
// The glide closes 10 % of the way each frame and tells onChangedScreen each page it
// passes; it ends on the page once the rest could not be seen.
//
//   pager.twoObjectsDistance = 2 * camera.orthographicSize() * camera.aspect();
//   pager.indexMaxScreens = pages - 1;
//   pager.onChangedScreen = [this](int page) { ShowPage(page); };
//   pager.SetToScreen(0, false);
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class ScrollViewFixed : public engine::Component {
 public:
  engine::Ref<engine::Transform> moveParent;  // the strip
  float minDistanceToScroll = 0;              // pointer travel beyond which a release turns the page
  float twoObjectsDistance = 0;               // page distance
  engine::Vector2 workField{2, 2};            // half-size of the touch area around this object
  int indexMaxScreens = 0;                    // highest page a drag release may reach
  std::function<void(int)> onChangedScreen;

  bool holding = false;
  engine::Vector2 startPosition;  // the pointer at the press
  engine::Vector2 mousePosition;  // the latest pointer
  engine::Vector2 offset;         // pointer minus the strip's local position at the press
  engine::Vector3 position;       // working copy of the strip's local position
  int currentScreen = 0;
  engine::RoutineHandle movingCoroutine;  // the running page glide

  bool Active() const { return active; }
  // Off, the pager ignores the pointer; switching off also ends a drag.
  void SetActive(bool on);
  // Goes to the page (clamped to the existing pages): gliding with `_lerp`, else at once
  // and telling onChangedScreen.
  void SetToScreen(int _indexScreen, bool _lerp);
  // Glides to the page unless it is the current one.
  void LerpToScreen(int _indexScreen);

  void Update() override;

 private:
  // The active children of the strip, counted afresh.
  int PageCount() const;
  int LastPage() const;
  // The page the strip shows at local x.
  int PageAt(float x) const;
  void Release();
  void StartPageGlide(float targetX);
  engine::Routine PageGlide(engine::Vector3 target);

  bool active = true;
};
