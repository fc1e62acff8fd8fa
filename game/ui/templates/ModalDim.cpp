#include "game/ui/templates/ModalDim.h"

#include <optional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingBand.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/boards/BoardBands.h"

namespace BoardParts {

namespace {

// The base of the band the renderers under `at` draw in: the nearest band at or above it.
std::optional<int> BandAt(const engine::Transform* at) {
  for (; at; at = at->parent())
    if (const auto* band = at->gameObject().GetComponent<engine::SortingBand>()) return band->base;
  return std::nullopt;
}

}  // namespace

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
  dim.AddComponent<DimOverBars>();
  return dim;
}

void DimOverBars::OnEnable() {
  engine::Transform* popup = transform().parent();
  if (!popup) return;
  // A board's own root keeps the band its open gave it; a notice made outside the boards, its own.
  const std::optional<int> under = BandAt(popup->parent());
  if (under) engine::SortingBand::Set(popup->gameObject(), BoardBands::OfPopupOn(*under));
}

}  // namespace BoardParts
