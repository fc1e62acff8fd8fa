/*
 * Turns a currency kind into an icon and a target and hands both to BE::BonusEffect, which flies
 * the seeds. The burst calls reach the scene's component through `instance`, which Awake sets;
 * without one they warn and return. Both show the seeds before the burst, so an earlier
 * SetActiveFx(false) does not keep it hidden.
 */
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

#include "engine/core/Transform.h"
#include "game/foundation/debug/Debug.h"
#include "game/ui/rewards/BonusEffect.h"

namespace {

// The seeds' end callback: the effect itself changes nothing when they land.
void Landed() {}

// Null, after a warning, until an effect has woken and again once it is destroyed, so callers must
// check.
Sub_EfxGcoinExp* Current() {
  Sub_EfxGcoinExp* effect = Sub_EfxGcoinExp::instance.get();
  if (!effect) Morvix::Utility::Debug::LogWarning("Sub_EfxGcoinExp: no currency effect in the scene");
  return effect;
}

}  // namespace

// The last effect to wake takes over the static calls.
void Sub_EfxGcoinExp::Awake() { instance = this; }

engine::Transform* Sub_EfxGcoinExp::TargetOf(TypeEfxGcoinExp type) const {
  switch (type) {
    case TypeEfxGcoinExp::Gcoin: return traPosGcoin.get();
    case TypeEfxGcoinExp::Gem: return traPosGem.get();
    case TypeEfxGcoinExp::Energy: return traPosEnergy.get();
    case TypeEfxGcoinExp::Medal: return traPosMedal.get();
    // Reached by the three keys, EventCoin1 and a value outside the enum such as 8.
    default: return traPosEventCoin1.get();
  }
}

engine::Sprite Sub_EfxGcoinExp::SpriteOf(TypeEfxGcoinExp type) const {
  switch (type) {
    case TypeEfxGcoinExp::Gcoin: return sprGcoin;
    case TypeEfxGcoinExp::Gem: return sprGem;
    case TypeEfxGcoinExp::Energy: return sprEnergy;
    case TypeEfxGcoinExp::Key0: return sprKey0;
    case TypeEfxGcoinExp::Key1: return sprKey1;
    case TypeEfxGcoinExp::Key2: return sprKey2;
    case TypeEfxGcoinExp::Medal: return sprMedal;
    case TypeEfxGcoinExp::EventCoin1: return sprEventCoin1;
  }
  return {};
}

void Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp _type, engine::Transform& _traStart, engine::Transform* _traEnd,
                                       float objScale, int number) {
  Sub_EfxGcoinExp* effect = Current();
  if (!effect) return;
  BE::BonusEffect::SetSeedActiveStatic(true);
  // A given end replaces only the target: Gcoin with the medal counter still flies coin icons.
  engine::Transform* target = _traEnd ? _traEnd : effect->TargetOf(_type);
  BE::BonusEffect::ShowStatic(_traStart, target, effect->SpriteOf(_type), Landed, objScale, number);
}

void Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp _type, engine::Vector3 _pStart) {
  Sub_EfxGcoinExp* effect = Current();
  if (!effect) return;
  BE::BonusEffect::SetSeedActiveStatic(true);
  // Coins and gems as such; every other kind flies as energy.
  const TypeEfxGcoinExp shown =
      _type == TypeEfxGcoinExp::Gcoin || _type == TypeEfxGcoinExp::Gem ? _type : TypeEfxGcoinExp::Energy;
  // Target and icon both come from `shown`, so a Medal flies the energy icon to the energy
  // counter.
  BE::BonusEffect::ShowStatic(_pStart, effect->TargetOf(shown), effect->SpriteOf(shown), Landed);
}

void Sub_EfxGcoinExp::SetActiveFx(bool _actived) { BE::BonusEffect::SetSeedActiveStatic(_actived); }
