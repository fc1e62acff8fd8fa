/*
 * Picks the bullet id by the barrel's sibling index; a barrel past the end of listBltIds falls
 * back to bltId.
 */
#include "game/combat/guns/Gun_RandomAngle_Attack.h"

void Gun_RandomAngle_Attack::Shoot(engine::Transform* barrel) {
  if (!barrel) return;
  const int place = barrel->GetSiblingIndex();
  const bool ownId = place >= 0 && place < static_cast<int>(listBltIds.size());
  FireSpread(ownId ? listBltIds[static_cast<size_t>(place)] : bltId, *barrel, leftAngle, rightAngle);
}
