/*
 * Fills the pop-up, shows it and returns it to the pool; Off is registered by name so that the
 * animation clip can end the cycle.
 */
#include "game/ui/rewards/EffectGetItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

// The end of the pop-up's clip calls Off by name.
const bool kOffCallable = (engine::MethodRegistry::Register<EffectGetItem>("Off", &EffectGetItem::Off), true);

}  // namespace

EffectGetItem::~EffectGetItem() = default;

void EffectGetItem::SetEffect(int _number, const engine::Sprite& _sprite) {
  textNumber->SetText(std::to_string(_number));
  iconRenderer->SetSprite(_sprite);
  // Activated last, so the pop-up appears with its number and icon already set.
  gameObject().SetActive(true);
}

void EffectGetItem::Off() { PoolingManager::PoolObject(&gameObject()); }
