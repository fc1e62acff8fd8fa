#include "game/ui/templates/ModalDim.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"

namespace BoardParts {

void TouchBlocker(engine::GameObject& cover, engine::Vector2 size, int layer) {
  cover.SetLayer(layer);
  auto* box = cover.GetComponent<engine::BoxCollider2D>();
  if (!box) box = &cover.AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
}

engine::GameObject& ModalDim(engine::GameObject& popup, int panelOrder, int layer) {
  constexpr engine::Vector2 kBeyondEveryScreen{14.4f, 26};
  constexpr engine::Color kDim{0, 0, 0, 0.6f};
  engine::GameObject& dim = SceneParts::Child(kModalDim, popup, {0, 0, 0.05f});
  SceneParts::Sprite(dim, "Cover_Dark", kBeyondEveryScreen, panelOrder - 1).SetColor(kDim);
  TouchBlocker(dim, kBeyondEveryScreen, layer);
  return dim;
}

}  // namespace BoardParts
