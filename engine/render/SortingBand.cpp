/*
 * Works out a renderer's final order by walking up from its own object to the first band.
 */
#include "engine/render/SortingBand.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

int SortingBand::DrawnOrder(const Renderer& renderer) {
  // Bands do not add up: with 100 on the parent and 500 above it, order 3 gives 103.
  for (const Transform* at = &renderer.transform(); at; at = at->parent())
    if (const auto* band = at->gameObject().GetComponent<SortingBand>()) return band->base + renderer.sortingOrder();
  return renderer.sortingOrder();
}

void SortingBand::Set(GameObject& object, int base) {
  auto* band = object.GetComponent<SortingBand>();
  if (!band) band = &object.AddComponent<SortingBand>();
  band->base = base;
}

}  // namespace engine
