#include "tests/e2e/layout/CellCounts_test.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace layout_e2e {

std::vector<std::string> CountOnFrameFaults(const SceneDrawing& scene, const std::string& board) {
  constexpr float kSlack = 0.01f;  // rounding of the sliced pictures' edges
  auto drawnOf = [&scene](const engine::Renderer* renderer) -> const Drawn* {
    for (const Drawn& d : scene.drawn())
      if (d.renderer == renderer) return &d;
    return nullptr;
  };
  std::vector<std::string> faults;
  for (const Box_Rewards* cell : engine::World::Current().FindObjectsOfType<Box_Rewards>()) {
    if (!cell->textNumber || cell->textNumber->text().empty() || !cell->borderNumber || !cell->boxRenderer) continue;
    const Drawn* count = drawnOf(cell->borderNumber.get());
    const Drawn* box = drawnOf(cell->boxRenderer.get());
    if (!count || !box || box->sprite.empty()) continue;  // a cell drawn without its box (an item's own picture)
    const engine::Vector2 centre = count->bounds.center();
    const Drawn* front = count->Shows(centre) ? scene.FrontAt(centre) : nullptr;
    if (!front || front->owner != count->owner) continue;  // out of sight
    const engine::Rect face = FaceOf(*box), r = count->bounds;
    if (r.xMin() >= face.xMin() - kSlack && r.xMax() <= face.xMax() + kSlack && r.yMin() >= face.yMin() - kSlack &&
        r.yMax() <= face.yMax() + kSlack)
      continue;
    faults.push_back(board + ": count \"" + cell->textNumber->text() + "\" " + PathOf(cell->borderNumber->gameObject()) +
                     " " + Describe(r) + " lies on the frame of its box, face " + Describe(face));
  }
  return faults;
}

}  // namespace layout_e2e
