#pragma once
// What the fitting components share: the drawn sizes of a sprite and its box, either of
// which may be missing (then it is skipped), and the points that panels span between.
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine
namespace Morvix {
class UIObjectAnchors;
}

namespace screen_fit {

// Fits the anchored point to the screen and gives its world y.
float AnchoredY(Morvix::UIObjectAnchors& point);

// New heights; the widths stay.
void FitHeight(engine::SpriteRenderer* sprite, engine::BoxCollider2D* box, float height);
void FitSize(engine::SpriteRenderer* sprite, engine::BoxCollider2D* box, engine::Vector2 size);

}  // namespace screen_fit
