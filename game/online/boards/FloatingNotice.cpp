/*
 * Takes a text from the pool, fills it and activates it; activation starts the real-time timer
 * that pools it again.
 */
#include "game/online/boards/FloatingNotice.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/pool/PoolingManager.h"

void ShowFloatingNotice(int poolId, const std::string& text, engine::Vector3 at, engine::Color color) {
  engine::GameObject* effect = PoolingManager::GetObject(poolId, at);
  if (!effect) return;
  if (auto* label = effect->GetComponentInChildren<engine::TextLabel>(true)) {
    label->SetText(text);
    label->SetColor(color);
  }
  // Comes last, so the text and colour are in place before it appears.
  effect->SetActive(true);
}

void FloatingText::OnEnable() { InvokeRealtime(&FloatingText::ReturnToPool, seconds); }

void FloatingText::ReturnToPool() { PoolingManager::PoolObject(&gameObject()); }
