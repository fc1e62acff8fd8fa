/*
 * Writes the given sizes as they are, without dividing by a scale, and refits an anchor point
 * before reading it.
 */
#include "game/ui/screen/ScreenFit.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/UIObjectAnchors.h"

namespace screen_fit {

float AnchoredY(Morvix::UIObjectAnchors& point) {
  // Fitting comes first, since the point may still stand at its design position or at an earlier
  // fit.
  point.ObjectAnchor();
  return point.transform().position().y;
}

void FitHeight(engine::SpriteRenderer* sprite, engine::BoxCollider2D* box, float height) {
  if (sprite) sprite->SetSize({sprite->size().x, height});
  if (box) box->SetSize({box->size().x, height});
}

void FitSize(engine::SpriteRenderer* sprite, engine::BoxCollider2D* box, engine::Vector2 size) {
  if (sprite) sprite->SetSize(size);
  if (box) box->SetSize(size);
}

}  // namespace screen_fit
