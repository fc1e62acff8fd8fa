#include "game/ui/templates/ModalDim.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingBand.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/boards/BoardBands.h"

namespace BoardParts {

namespace {

// The band the renderers under `at` draw in: the nearest at or above it.
engine::SortingBand* BandAt(engine::Transform* at) {
  for (; at; at = at->parent())
    if (auto* band = at->gameObject().GetComponent<engine::SortingBand>()) return band;
  return nullptr;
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
  engine::SortingBand* board = popup ? BandAt(popup->parent()) : nullptr;
  if (!board || BoardBands::OverBars(board->base) == board->base) return;  // not a single board, or held already
  lifted_ = board;
  kept_ = board->base;
  board->base = BoardBands::OverBars(kept_);
}

void DimOverBars::OnDisable() {
  engine::SortingBand* board = lifted_.get();
  lifted_ = {};
  if (!board || board->base != BoardBands::OverBars(kept_)) return;  // the board was opened anew meanwhile
  // Another popup of the board with a dim still shows: it holds the board over the bars now.
  for (DimOverBars* other : board->gameObject().GetComponentsInChildren<DimOverBars>())
    if (other != this && other->isActiveAndEnabled()) {
      other->lifted_ = board;
      other->kept_ = kept_;
      return;
    }
  board->base = kept_;
}

}  // namespace BoardParts
