/*
 * Keeps exactly one look active by switching the pair in opposite directions; a missing look is
 * skipped.
 */
#include "game/combat/bullets/Bullet_Transforms.h"

#include "engine/core/GameObject.h"

void Bullet_Transforms::Change(bool change) {
  isChanged = change;
  if (mainObjects[0]) mainObjects[0]->SetActive(!change);
  if (mainObjects[1]) mainObjects[1]->SetActive(change);
}
