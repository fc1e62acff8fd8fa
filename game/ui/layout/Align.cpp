/*
 * Steps the taken children along one axis from the first child's place.
 */
#include "game/ui/layout/Align.h"

#include "engine/core/GameObject.h"

void Align::SetAlign(bool _includeInactive, bool singleValue) {
  const std::vector<engine::Transform*>& children = transform().children();
  if (children.empty()) return;
  // The first child anchors the line even when inactive and skipped; the first taken child then
  // moves onto its place.
  const engine::Vector3 p0 = children.front()->localPosition();
  int k = 0;
  for (engine::Transform* child : children) {
    if (!_includeInactive && !child->gameObject().activeSelf()) continue;
    const float along = k++ * distance * static_cast<float>(direction);
    engine::Vector3 p = singleValue ? child->localPosition() : p0;
    if (verticle) p.y = p0.y + along;
    else p.x = p0.x + along;
    p.z = p0.z;
    child->SetLocalPosition(p);
  }
}
