#include "game/ui/screen/PanelScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/ScreenFit.h"
#include "game/ui/screen/UIObjectAnchors.h"

void PanelScaler::Start() {
  GetComponent<Morvix::UIObjectAnchors>()->ObjectAnchor();
  pointAnchors->ObjectAnchor();
  const float h = std::fabs(transform().position().y - point->position().y);
  screen_fit::FitHeight(objectScale.get(), boxScale.get(), h);
  callback.Invoke();
}
