/*
 * Keeps one endless routine that glides the entries towards the place `show` gives them; each
 * toggle flips `show` and replaces the routine.
 */
#include "game/ui/buttons/Filter_List.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

constexpr float kGlideSpeed = 24;  // local units per second

}  // namespace

void Filter_List::OnEnable() {
  // ShowHide flips `show`, so starting from true makes the list end up closed.
  show = true;
  ShowHide(false);
}

void Filter_List::ShowHide(bool overideShow) {
  show = !show && !overideShow;
  coverList->SetActive(show);
  // Without this stop, each toggle would leave one more routine moving the same entries, and they
  // would glide faster.
  if (moving) StopRoutine(moving);
  moving = StartRoutine(MoveEntries());
}

engine::Routine Filter_List::MoveEntries() {
  // Cancels the list's own height: at local y 2 the entries gather at y -2.
  const engine::Vector3 closed{0, -parentList->localPosition().y, 0};
  for (;;) {
    const engine::Vector3 first = transform().GetChild(0)->localPosition();
    const float maxStep = engine::Time::deltaTime() * kGlideSpeed;
    for (int i = 0; i < parentList->childCount(); ++i) {
      engine::Transform& entry = *parentList->GetChild(i);
      const engine::Vector3 target =
          show ? engine::Vector3{first.x, first.y + distance * static_cast<float>(i), first.z} : closed;
      if (entry.localPosition() != target)
        entry.SetLocalPosition(engine::Vector3::MoveTowards(entry.localPosition(), target, maxStep));
    }
    co_await engine::NextFrame{};
  }
}
