/*
 * Drags a strip of pages with the pointer and brings it to rest on a whole page. Update runs the
 * press, the drag and the release; Release picks the page and starts PageGlide, which SetToScreen
 * can also start. A press inside the touch area or a call of SetToScreen stops the running glide
 * first, so that two of them do not pull at the strip. During a glide currentScreen follows the
 * page nearest to the strip, not the page it is heading for.
 */
#include "game/ui/scroll/ScrollViewFixed.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ui/scroll/GlideSettle.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kGlideStep = 0.1f;  // of the remaining way, per frame

}  // namespace

void ScrollViewFixed::SetActive(bool on) {
  active = on;
  if (!on) holding = false;
}

int ScrollViewFixed::PageCount() const {
  const auto& children = moveParent->children();
  return static_cast<int>(std::count_if(children.begin(), children.end(),
                                        [](engine::Transform* c) { return c->gameObject().activeSelf(); }));
}

// Stays 0 for an empty strip, which keeps the clamps to 0..LastPage() valid.
int ScrollViewFixed::LastPage() const { return std::max(PageCount() - 1, 0); }

// Rounds to the nearest page: with pages 10 apart, x -14 gives 1 and x -16 gives 2.
int ScrollViewFixed::PageAt(float x) const {
  if (twoObjectsDistance == 0) return 0;  // every page sits at 0
  const float page = std::fabs(engine::Mathf::Round(x / twoObjectsDistance));
  return static_cast<int>(std::min(page, static_cast<float>(LastPage())));
}

void ScrollViewFixed::Update() {
  if (!active) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const Vector2 pointer = camera->ScreenToWorldPoint(engine::Input::mousePosition());

  if (engine::Input::GetMouseButtonDown(0)) {
    mousePosition = pointer;
    const Vector3 at = transform().position();
    if (std::fabs(pointer.x - at.x) < workField.x && std::fabs(pointer.y - at.y) < workField.y) {
      StopRoutine(movingCoroutine);
      startPosition = pointer;
      holding = true;
      // Keeps the grabbed point under the pointer: a press at 1 with the strip at -10 stores 11,
      // so a pointer at -2 puts the strip at -13.
      offset = pointer - Vector2(moveParent->localPosition());
    }
  } else if (holding) {
    mousePosition = pointer;
    position = moveParent->localPosition();
    // The release frame does not drag the strip; the glide starts from where the last drag frame
    // left it.
    if (engine::Input::GetMouseButtonUp(0)) {
      Release();
    } else {
      // Strip x of the last page: -50 for six pages 10 apart.
      const float lowest = twoObjectsDistance * static_cast<float>(1 - PageCount());
      moveParent->SetLocalPosition(
          {engine::Mathf::Clamp(mousePosition.x - offset.x, lowest, 0.f), position.y, position.z});
    }
  }
}

void ScrollViewFixed::Release() {
  // Pages turned: at least one for a swipe, one more for each full page distance.
  const float d = startPosition.x - mousePosition.x;
  const float lastPage = static_cast<float>(LastPage());
  // With pages 10 apart, a swipe of 14 to the left from page 2 travels one full page, turns 1 + 1
  // pages and ends on page 4.
  const float travelled = std::trunc(std::fabs(d / twoObjectsDistance));
  float page = static_cast<float>(currentScreen);
  if (d > minDistanceToScroll) page = std::min(page + travelled + 1, lastPage);
  else if (d < -minDistanceToScroll) page = std::max(page - travelled - 1, 0.f);
  // Applies without a swipe too, so a release on a page above the limit glides back to the limit.
  page = std::min(page, static_cast<float>(indexMaxScreens));
  StartPageGlide(-page * twoObjectsDistance);
  holding = false;
}

void ScrollViewFixed::StartPageGlide(float targetX) {
  const Vector3 strip = moveParent->localPosition();
  movingCoroutine = StartRoutine(PageGlide({targetX, strip.y, strip.z}));
}

void ScrollViewFixed::SetToScreen(int _indexScreen, bool _lerp) {
  StopRoutine(movingCoroutine);
  holding = false;
  const int index = std::clamp(_indexScreen, 0, LastPage());
  if (_lerp) {
    StartPageGlide(-static_cast<float>(index) * twoObjectsDistance);
    return;
  }
  const Vector3 strip = moveParent->localPosition();
  moveParent->SetLocalPosition({-static_cast<float>(index) * twoObjectsDistance, strip.y, strip.z});
  currentScreen = index;
  // A jump is told even when the page was already the current one.
  if (onChangedScreen) onChangedScreen(index);
}

void ScrollViewFixed::LerpToScreen(int _indexScreen) {
  if (_indexScreen != currentScreen) SetToScreen(_indexScreen, true);
}

// Only the target's x counts; y and z stay as the strip had them when the glide began.
engine::Routine ScrollViewFixed::PageGlide(Vector3 target) {
  position = moveParent->localPosition();
  if (position.x == target.x) {
    // Already there (a drag held at the first or last page): this is the current page now.
    currentScreen = PageAt(position.x);
    if (onChangedScreen) onChangedScreen(currentScreen);
  }
  while (position.x != target.x) {
    // 10 % per frame, not per second; at the end the strip lands on the page exactly.
    Vector3 next = position;
    next.x += (target.x - position.x) * kGlideStep;
    position.x = glide::ApproachOver(position, next, target) ? target.x : next.x;
    moveParent->SetLocalPosition(position);
    // A page counts as reached from halfway: with pages 10 apart, page 1 is told once x passes -5.
    const int page = PageAt(position.x);
    if (page != currentScreen) {
      currentScreen = page;
      if (onChangedScreen) onChangedScreen(page);
    }
    // No wait after landing, so the routine ends in the same step.
    if (position.x != target.x) co_await engine::NextFrame{};
  }
}
