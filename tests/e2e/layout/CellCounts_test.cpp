/*
 * Looks up the reward cells of the current world and matches them by renderer pointer to the
 * entries of a drawn scene, so the scene has to come from the world that is current during the
 * call. One check tests a count's frame against the face of its box, the other tests the boxes in
 * sight against each other in pairs. Cells without a matching entry are skipped, so an empty
 * result can also mean that nothing was there to compare.
 */
#include "tests/e2e/layout/CellCounts_test.h"

#include "engine/render/MaskRegions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace layout_e2e {

namespace {

// Linear search by identity; null means the renderer has no entry in this scene, which the callers
// treat as a cell to pass over.
const Drawn* DrawnOf(const SceneDrawing& scene, const engine::Renderer* renderer) {
  for (const Drawn& d : scene.drawn())
    if (d.renderer == renderer) return &d;
  return nullptr;
}

// The box of a cell in sight: drawn with a picture, and its own cell in front at its centre.
const Drawn* BoxInSight(const SceneDrawing& scene, const Box_Rewards& cell) {
  const Drawn* box = cell.boxRenderer ? DrawnOf(scene, cell.boxRenderer.get()) : nullptr;
  if (!box || box->sprite.empty()) return nullptr;
  const engine::Vector2 centre = box->bounds.center();
  const Drawn* front = box->Shows(centre) ? scene.FrontAt(centre) : nullptr;
  // Whatever is in front must belong under this cell's transform, so a box covered by its own
  // cell's content still counts, while one covered by something from elsewhere does not.
  return front && front->renderer->transform().IsChildOf(cell.transform()) ? box : nullptr;
}

}  // namespace

std::vector<std::string> CountOnFrameFaults(const SceneDrawing& scene, const std::string& board) {
  constexpr float kSlack = 0.01f;  // rounding of the sliced pictures' edges
  auto drawnOf = [&scene](const engine::Renderer* renderer) { return DrawnOf(scene, renderer); };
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
    // All four edges must stay within the face, give or take the slack: with a face ending at x =
    // 1, a count ending at 1.005 passes and one ending at 1.02 is a fault.
    if (r.xMin() >= face.xMin() - kSlack && r.xMax() <= face.xMax() + kSlack && r.yMin() >= face.yMin() - kSlack &&
        r.yMax() <= face.yMax() + kSlack)
      continue;
    faults.push_back(board + ": count \"" + cell->textNumber->text() + "\" " + PathOf(cell->borderNumber->gameObject()) +
                     " " + Describe(r) + " lies on the frame of its box, face " + Describe(face));
  }
  return faults;
}

std::vector<std::string> CellOverlapFaults(const SceneDrawing& scene, const std::string& board) {
  constexpr float kTouching = 0.02f;  // boxes that share less than this only touch
  std::vector<const Drawn*> boxes;
  for (const Box_Rewards* cell : engine::World::Current().FindObjectsOfType<Box_Rewards>())
    if (const Drawn* box = BoxInSight(scene, *cell)) boxes.push_back(box);
  std::vector<std::string> faults;
  // Starting j after i compares each pair once and never a box with itself.
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const engine::Rect shared = engine::Intersect(boxes[i]->bounds, boxes[j]->bounds);
      // Both sides of the shared area must exceed the limit: 0.5 wide by 0.01 high is only
      // touching. Boxes of different owners are not compared.
      if (boxes[i]->owner != boxes[j]->owner || shared.width <= kTouching || shared.height <= kTouching) continue;
      faults.push_back(board + ": cells " + PathOf(boxes[i]->renderer->gameObject()) + " " + Describe(boxes[i]->bounds) +
                       " and " + PathOf(boxes[j]->renderer->gameObject()) + " " + Describe(boxes[j]->bounds) +
                       " overlap");
    }
  return faults;
}

}  // namespace layout_e2e
