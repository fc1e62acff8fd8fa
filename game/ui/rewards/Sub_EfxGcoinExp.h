#pragma once
// The currency fly effect of a scene: picks the icon and the currency-bar counter for a kind
// of currency and bursts icons from where a reward sits to that counter. Decoration only: the
// granting board has already changed the wallet and posted GRUpdate.
//
//   Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Gem, cell.transform(), nullptr, -1, -1);
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/ui/rewards/TypeEfxGcoinExp.h"

class Sub_EfxGcoinExp : public engine::Component {
 public:
  engine::Sprite sprGcoin, sprGem, sprEnergy, sprMedal, sprEventCoin1, sprKey0, sprKey1, sprKey2;
  // The counters of the currency bars; keys fly to the event-coin counter.
  engine::Ref<engine::Transform> traPosGcoin, traPosGem, traPosEnergy, traPosMedal, traPosEventCoin1;

  // The effect of the current scene.
  static inline engine::Ref<Sub_EfxGcoinExp> instance;

  // A burst from `_traStart` to `_traEnd`, or to the counter of the kind when it is null; an
  // `objScale` of -1 draws each icon's size, a `number` of -1 sends the default count.
  static void CallEffectStatic(TypeEfxGcoinExp _type, engine::Transform& _traStart, engine::Transform* _traEnd,
                               float objScale, int number);
  // The default count of coins (Gcoin), gems (Gem) or energy (any other kind) from a point.
  static void CallEffectStatic(TypeEfxGcoinExp _type, engine::Vector3 _pStart);
  // Shows or hides every seed at once.
  static void SetActiveFx(bool _actived);

  // The counter a kind flies to, and its icon (none for a kind outside the list).
  engine::Transform* TargetOf(TypeEfxGcoinExp type) const;
  engine::Sprite SpriteOf(TypeEfxGcoinExp type) const;

  void Awake() override;
};
