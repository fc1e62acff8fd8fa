/*
 * Start sets the tiling once, so a later change of scale does not alter it; Update only moves the
 * offset.
 */
#include "game/ui/effects/UpdateUVOffset.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

void UpdateUVOffset::Start() {
  const engine::Vector3 size = m_renderer->transform().localScale();
  m_renderer->material().SetMainTextureScale({size.x, size.y});
}

void UpdateUVOffset::Update() {
  animateUVTime += engine::Time::deltaTime();
  m_renderer->material().SetMainTextureOffset({animateUVTime * UVTime, 0});
}
