/*
 * Hooks the enemy's death in Awake and then deactivates the single part and each listed one,
 * skipping empty references.
 */
#include "game/enemies/looks/Enemy_OffObjectWhenDestroy.h"

#include "engine/core/GameObject.h"
#include "game/enemies/looks/DeathListener.h"

void Enemy_OffObjectWhenDestroy::Awake() { HookDeathListener(*this, &Enemy_OffObjectWhenDestroy::OffObjects); }

void Enemy_OffObjectWhenDestroy::OffObjects() {
  if (offObject) offObject->SetActive(false);
  for (const auto& part : offObjects)
    if (part) part->SetActive(false);
}
