/*
 * Compares the header's height with two marker points on each Update and switches the icon's
 * object only on a change.
 */
#include "game/arena/rows/Rank_Header.h"

#include "engine/core/GameObject.h"

void Rank_Header::Update() {
  if (!iconRenderer || !pointTop || !pointBot) return;
  const float y = transform().position().y;
  const bool inside = y >= pointBot->position().y && y <= pointTop->position().y;
  engine::GameObject& emblem = iconRenderer->gameObject();
  if (emblem.activeSelf() != inside) emblem.SetActive(inside);
}
