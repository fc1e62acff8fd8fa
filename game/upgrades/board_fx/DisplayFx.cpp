/*
 * Runs the timed label and cover effects and manages pooled marks through a reference the caller
 * owns. An empty reference means no mark is held: TakeMark fills it, FrameFromBehind takes through
 * TakeMark and then moves the mark on every call, and GiveBack empties it.
 */
#include "game/upgrades/board_fx/DisplayFx.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/hangar/device_boards/CoverFade.h"
#include "game/ui/templates/PooledMarks.h"

namespace DisplayFx {

engine::Routine FadeCovers(std::vector<engine::Ref<engine::SpriteRenderer>> covers, std::function<void()> midpoint) {
  return CoverFade::Run(std::move(covers), std::move(midpoint), 0);
}

// The text is held by value because the routine outlives the call. A five-letter name takes six
// passes and five waits, 0.15 s at the default pace.
engine::Routine TypeIn(engine::Ref<engine::TextLabel> label, std::string text, float seconds) {
  for (std::size_t shown = 0; shown <= text.size(); ++shown) {
    // Checked again after each wait, since the label may be gone by then.
    if (!label) co_return;
    label->SetText(text.substr(0, shown));
    if (shown < text.size()) co_await engine::WaitForSeconds{seconds};
  }
}

engine::GameObject* TakeMark(engine::Ref<engine::GameObject>& mark, int poolId, engine::GameObject& parent,
                             engine::Vector3 at, int order, engine::MaskInteraction mask) {
  // Parent, position, order and mask count only when a mark is taken; a mark already held is
  // returned where it lies.
  if (!mark) {
    if (!PoolingManager::instance) return nullptr;  // a scene without a pool shows no marks
    engine::GameObject* made = PoolingManager::GetObject(poolId);
    if (!made) return nullptr;
    PooledMarks::PlaceOn(*made, parent, at, order, mask);
    mark = *made;
  }
  return mark.get();
}

void FrameFromBehind(engine::Ref<engine::GameObject>& pointer, int poolId, engine::GameObject& target) {
  constexpr float kMargin = 0.24f;  // the frame shown round the target, both sides together
  engine::GameObject* shown = TakeMark(pointer, poolId, target, engine::Vector3::zero(), 0);
  if (!shown) return;
  shown->SetActive(false);
  PooledMarks::PlaceUnder(*shown, target);
  if (const auto* face = target.GetComponent<engine::SpriteRenderer>()) {
    // A face of 1.7 by 1.8 gives a frame of 1.94 by 2.04, so 0.12 shows on each side.
    const engine::Vector2 size = face->size() + engine::Vector2{kMargin, kMargin};
    for (engine::SpriteRenderer* picture : shown->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      picture->SetDrawMode(engine::SpriteDrawMode::Sliced);  // a frame keeps its border at any size
      picture->SetSize(size);
    }
  }
  shown->SetActive(true);
}

void GiveBack(engine::Ref<engine::GameObject>& mark) {
  if (mark) PoolingManager::PoolObject(mark.get());
  mark = {};
}

}  // namespace DisplayFx
