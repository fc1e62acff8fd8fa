/*
 * Shows a row of pages with one indicator for each, and moves between them by swipe or by a click
 * on an indicator. initializeScrollView must run first: it lays out the pages and fills the strip
 * positions the other methods look up. Update then does one thing per frame: press, release, drag
 * step or glide step. A release or a click chooses currentScreenNum and targetPosition and sets
 * performLerp, and GlideStep carries the strip there on later frames. currentScreenNum counts from
 * 1, while indicator indices and the pages told to stopEvent count from 0.
 */
#include "game/ui/scroll/ScrollViewScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/foundation/helpers/MyLib.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/ui/scroll/Indicator.h"

using engine::Vector3;

namespace {

constexpr float kGlideStep = 0.1f;  // of the remaining way, per frame
constexpr float kArrived = 0.01f;   // the glide ends this close to its page
constexpr float kNearPage = 0.5f;   // stopEvent is told while this close
constexpr float kDimmedOpacity = 0.5f;

}  // namespace

// ---- set-up ----

void ScrollViewScript::initializeScrollView(int _defaultScr) {
  objects.clear();
  // Hidden children are switched on and become pages as well.
  for (engine::Transform* child : objectsParent->children()) {
    child->gameObject().SetActive(true);
    objects.emplace_back(child);
  }
  currentScreenNum = _defaultScr;
  moving = false;
  maxScreens = static_cast<int>(objects.size());
  positions.assign(objects.size(), 0);
  engine::Log::Info("initializeVariables");

  engine::Log::Info("arrangeAndInitializePositions");
  for (int k = 0; k < maxScreens; ++k) {
    engine::Transform& page = *objects[k];
    const Vector3 at = page.localPosition();
    page.SetLocalPosition({static_cast<float>(k) * twoObjectsDistance, at.y, at.z});
    // The strip moves against the page: with pages 10 apart, page index 2 sits at 20 and shows
    // when the strip is at -20.
    positions[k] = -static_cast<float>(k) * twoObjectsDistance;
  }
  engine::Log::Info("arrangeAndInitializePositions");

  const float n = static_cast<float>(maxScreens);
  // Left end of the row: 3 indicators 1 apart start at -1 and end at 1.
  const float x0 = -(maxScreens % 2 == 1 ? n - 1 : n) * distanceBetweenIndicators / 2;
  indicators.clear();
  for (int k = 0; k < maxScreens; ++k) {
    engine::GameObject* dot = engine::Instantiate(*indicatorPrefabRef, positionIndicatorsParent.get());
    engine::Transform& t = dot->transform();
    t.SetLocalPosition({x0 + static_cast<float>(k) * distanceBetweenIndicators, 0, t.localPosition().z});
    engine::Ref<MyGui::Indicator> indicator = dot->GetComponent<MyGui::Indicator>();
    indicator->index = k;
    // The callback holds a plain pointer to this view, so it must not be called once the view is
    // gone.
    indicator->action = [this](int index) { OnClickIndicator(index); };
    indicators.emplace_back(indicator);
  }
  RefreshIndicators();
}

void ScrollViewScript::RefreshIndicators() {
  for (int k = 0; k < static_cast<int>(indicators.size()); ++k) {
    const bool current = k == currentScreenNum - 1;
    if (indicators[k]) indicators[k]->SetSelect(current, current ? SelectedSpriteRef : blankSpriteRef);
    if (k < static_cast<int>(objects.size()) && objects[k])
      MyLib::FadeOpacity(objects[k]->gameObject(), current ? 1.f : kDimmedOpacity);
  }
}

// Takes the number counted from 1. Outside the pages it answers the strip's present x, which makes
// the target no move at all.
float ScrollViewScript::PagePosition(int screenNum) const {
  if (screenNum < 1 || screenNum > static_cast<int>(positions.size())) return objectsParent->localPosition().x;
  return positions[screenNum - 1];
}

void ScrollViewScript::OnClickIndicator(int index) {
  currentScreenNum = index + 1;
  RefreshIndicators();
  // y and z come from the strip, because GlideStep finally copies the whole target onto it.
  targetPosition = objectsParent->localPosition();
  targetPosition.x = PagePosition(currentScreenNum);
  performLerp = true;
}

// ---- the frame ----

void ScrollViewScript::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const Vector3 screen = engine::Input::mousePosition();
  const Vector3 pointer = camera->ScreenToWorldPoint(screen);

  if (engine::Input::GetMouseButtonDown(0)) {
    const bool inside = pointer.x >= inputField.xMin && pointer.x <= inputField.xMax && pointer.y >= inputField.yMin &&
                        pointer.y <= inputField.yMax;
    if (inside) {
      targetPosition = objectsParent->localPosition();
      // Pointer minus strip, so that DragStep keeps the grabbed point under the pointer.
      positionDiff = pointer - targetPosition;
      moving = holding = true;
      startingPosition = pointer.x;
    } else if (!MyPhysics2D::GetCol2D(*camera, screen, uiLayer)) {
      moving = false;
    }
  } else if (engine::Input::GetMouseButtonUp(0) && holding) {
    if (moving) {
      // The glide takes its first step on a later frame, as this branch excludes the one below.
      performLerp = true;
      ChooseEndPage(pointer.x);
    }
    holding = moving = false;
  } else if (holding) {
    DragStep(pointer);
  } else if (performLerp) {
    GlideStep();
  }
}

void ScrollViewScript::DragStep(Vector3 pointer) {
  targetPosition.x = pointer.x - positionDiff.x;
  const float d = startingPosition - pointer.x;
  // From the first page at 0, with pages 10 apart, a drag of 14 to the left would put the strip at
  // -14 but is held at -10. Where no neighbour exists on that side, the strip follows the pointer
  // freely and the release glides it back.
  if (d > minDistanceToScroll && currentScreenNum < maxScreens)
    targetPosition.x = std::max(targetPosition.x, PagePosition(currentScreenNum + 1));  // not past the next page
  if (d < -minDistanceToScroll && currentScreenNum > 1)
    targetPosition.x = std::min(targetPosition.x, PagePosition(currentScreenNum - 1));  // nor the previous one
  objectsParent->SetLocalPosition(targetPosition);
}

// Turns at most one page however far the swipe went, and a travel of exactly minDistanceToScroll
// turns none.
void ScrollViewScript::ChooseEndPage(float releaseX) {
  const float d = startingPosition - releaseX;
  if (d > minDistanceToScroll && currentScreenNum < maxScreens) ++currentScreenNum;
  else if (d < -minDistanceToScroll && currentScreenNum > 1) --currentScreenNum;
  RefreshIndicators();
  const Vector3 strip = objectsParent->localPosition();
  targetPosition = {PagePosition(currentScreenNum), strip.y, strip.z};
}

void ScrollViewScript::GlideStep() {
  Vector3 strip = objectsParent->localPosition();
  strip.x += (targetPosition.x - strip.x) * kGlideStep;  // per frame, not per second
  // Steps of a tenth only near the target, so the last bit is jumped: a glide of 10 units lands on
  // its 66th step.
  if (std::fabs(strip.x - targetPosition.x) < kArrived) {
    performLerp = false;
    strip = targetPosition;
  }
  objectsParent->SetLocalPosition(strip);
  // Told on each step this close, not once: a glide of 10 units calls it on steps 29 to 66, so the
  // listener must bear repeats.
  if (std::fabs(strip.x - targetPosition.x) < kNearPage && stopEvent) stopEvent(currentScreenNum - 1);
}
