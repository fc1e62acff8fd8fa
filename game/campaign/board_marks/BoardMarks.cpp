/*
 * Places two pooled marks on board buttons: an arrow pointing at a target and a ring that shows
 * home news. Both go through Pooled, which fills the caller's reference once and returns the same
 * object afterwards, so a mark is moved rather than taken again. PointerNudge then moves the arrow
 * around the position PointAt stored in it.
 */
#include "game/campaign/board_marks/BoardMarks.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

#include "game/foundation/pool/PoolingManager.h"
#include "game/home/board/Focus_System.h"

namespace BoardMarks {

engine::GameObject* Pooled(engine::Ref<engine::GameObject>& mark, int pool) {
  // A failed take leaves the reference empty, so the next call tries again.
  if (!mark && PoolingManager::instance) {
    if (engine::GameObject* made = PoolingManager::GetObject(pool)) mark = *made;
  }
  return mark.get();
}

namespace {

constexpr float kHalfWidthWithoutPicture = 0.6f;

// Where the arrow sits on `target`: its tip a little inside the right edge.
engine::Vector3 RightOf(const engine::GameObject& target) {
  const auto* face = target.GetComponent<engine::SpriteRenderer>();
  // For a picture 3 wide the centre lands at 1.5 + 0.21 = 1.71; the arrow reaches 0.35 to its
  // left, to 1.36, so it overlaps the edge by 0.14.
  const float halfWidth = face ? face->size().x / 2 : kHalfWidthWithoutPicture;
  return {halfWidth + kPointerSize * 0.3f, 0, -0.2f};
}

}  // namespace

void PointAt(engine::Ref<engine::GameObject>& pointer, engine::GameObject& target) {
  engine::GameObject* shown = Pooled(pointer, kPointerPool);
  if (!shown) return;
  shown->SetActive(false);
  const engine::Vector3 at = RightOf(target);
  PooledMarks::PlaceOn(*shown, target, at);
  // The pool's marker is the lesson's frame; here it becomes the arrow.
  for (engine::SpriteRenderer* picture : shown->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    picture->SetSprite(kPointerSprite);
    picture->SetDrawMode(engine::SpriteDrawMode::Simple);
    picture->SetSize({kPointerSize, kPointerSize});
    if (&picture->gameObject() != shown) picture->transform().SetLocalPosition(engine::Vector3::zero());
  }
  // The mark is reused, so a second nudge must not be added.
  auto* nudge = shown->GetComponent<PointerNudge>();
  if (!nudge) nudge = &shown->AddComponent<PointerNudge>();
  // Update writes the position from rest, so an old value would pull the arrow back to its former
  // offset.
  nudge->rest = at;
  shown->SetActive(true);
}

void SetNoticeRing(engine::Ref<engine::GameObject>& ring, engine::GameObject* back) {
  if (!Focus_System::HasHomeFocus()) {
    if (ring) ring->SetActive(false);
    return;
  }
  engine::GameObject* shown = Pooled(ring, kRingPool);
  if (!shown || !back) return;
  PooledMarks::PlaceOn(*shown, *back, kRingOnBack);
  shown->SetActive(true);
}

}  // namespace BoardMarks

void PointerNudge::Update() {
  constexpr float kTurn = 6.2831853f;
  // The remainder is taken in double, since a float loses fractions of a second as the uptime
  // grows.
  const double phase = std::fmod(world().time().realtimeSinceStartup(), static_cast<double>(kPeriod)) / kPeriod;
  // Runs from 0 at phase 0 to kTravel at phase 0.5 and back, never below 0.
  const float away = kTravel * 0.5f * (1 - std::cos(kTurn * static_cast<float>(phase)));
  transform().SetLocalPosition(rest + engine::Vector3{away, 0, 0});
}
