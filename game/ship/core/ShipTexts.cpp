#include "game/ship/core/ShipTexts.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"

void ShowTextEffect(int poolId, engine::Vector3 at, std::string_view key) {
  engine::GameObject* effect = PoolingManager::GetObject(poolId, at);
  if (!effect) return;
  if (auto* label = effect->GetComponentInChildren<engine::TextLabel>(true))
    label->SetText(language::LanguageManager::GetText(key));
  effect->SetActive(true);
}
