/*
 * Recomputes the cover's alpha from the time scale on each update, and registers the component in
 * Awake for Instance to find.
 */
#include "game/stage/effects/GP_Effects.h"

#include "engine/core/World.h"
#include "game/stage/state/SceneInstance.h"

namespace {
constexpr engine::Color kCoverTint{0.035f, 0.043f, 0.169f, 0};
constexpr float kMaxCover = 0.8f;
}  // namespace

GP_Effects* GP_Effects::Instance() { return SceneInstance<GP_Effects>::Find(); }

void GP_Effects::Awake() { SceneInstance<GP_Effects>::Set(this); }

engine::MaterialPtr GP_Effects::GetBloomMaterialClone() const {
  return bloomMaterial ? std::make_shared<engine::Material>(*bloomMaterial) : nullptr;
}

void GP_Effects::Update() {
  if (!coverRenderer) return;
  engine::Color cover = kCoverTint;
  // A time scale of 0.5 gives 0.5, 0.05 gives 0.95 cut to 0.8, and 2 gives -1 raised to 0.
  cover.a = engine::Mathf::Clamp(1 - engine::Time::timeScale(), 0.f, kMaxCover);
  coverRenderer->SetColor(cover);
}
