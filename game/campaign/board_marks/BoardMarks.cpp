#include "game/campaign/board_marks/BoardMarks.h"

#include "game/foundation/pool/PoolingManager.h"
#include "game/home/board/Focus_System.h"

namespace BoardMarks {

engine::GameObject* Pooled(engine::Ref<engine::GameObject>& mark, int pool) {
  if (!mark && PoolingManager::instance) {
    if (engine::GameObject* made = PoolingManager::GetObject(pool)) mark = *made;
  }
  return mark.get();
}

void PointAt(engine::Ref<engine::GameObject>& pointer, engine::GameObject& target) {
  engine::GameObject* shown = Pooled(pointer, kPointerPool);
  if (!shown) return;
  shown->SetActive(false);
  PooledMarks::PlaceUnder(*shown, target);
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
