/*
 * Records the design position once, then places the object at that position plus the shift from
 * the design anchor to the real one. Awake does the recording, and ObjectAnchor does it itself if
 * it is called earlier, so the anchor must be set before either runs. Start performs a fit unless
 * playOnStart is off.
 */
#include "game/ui/screen/UIObjectAnchors.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/screen/ObjectScaler.h"
#include "game/ui/screen/SafeArea.h"

namespace Morvix {

namespace {

constexpr float kNarrowestAspect = 0.4347826f, kWidestAspect = 0.75f;

}  // namespace

void UIObjectAnchors::Start() {
  if (playOnStart) ObjectAnchor();
}

void UIObjectAnchors::GetRootAnchor() {
  if (init) return;
  init = true;
  startPos = transform().position();
  zLocal = transform().localPosition().z;
  anchorRoot = AnchorRoot(anchor);
}

void UIObjectAnchors::ObjectAnchor() {
  GetRootAnchor();
  if (!uiCamera) uiCamera = engine::Camera::main();
  if (!uiCamera) return;

  float s = uiCamera->orthographicSize();
  float a = uiCamera->aspect();
  // These caps reach only the half-width; the vertical edges come from SafeArea unchanged.
  if (isFixedScreenMaxSize) {
    s = std::min(s, ObjectScaler::clampCamSize);
    a = std::clamp(a, kNarrowestAspect, kWidestAspect);
  }
  const float w = s * a;
  if (FollowsTop(anchor)) anchorReal.y = SafeArea::top();
  if (FollowsBottom(anchor)) anchorReal.y = SafeArea::bot();
  if (FollowsLeft(anchor)) anchorReal.x = -w;
  if (FollowsRight(anchor)) anchorReal.x = w;

  engine::Transform& t = transform();
  // With the safe top at 10.7 and the design top at 9.6 the shift is 1.1, so y 8.6 becomes 9.7.
  const engine::Vector2 shift = anchorReal - anchorRoot;
  if (anchor == Anchor::Left || anchor == Anchor::Right) {
    const engine::Vector3 now = t.position();
    t.SetPosition({startPos.x + shift.x, now.y, now.z});
    return;
  }
  t.SetPosition({startPos.x + shift.x, startPos.y + shift.y, startPos.z});
  const engine::Vector3 local = t.localPosition();
  // The world depth was set above, which changes the local depth if the parent has moved in z, so
  // the recorded one is put back.
  t.SetLocalPosition({local.x, local.y, zLocal});
}

}  // namespace Morvix
