/*
 * Fills a gift box and pays its bonus out once. A box starts out as collected, so SkipUnbox does
 * nothing until SetBonus has stored a bonus and cleared that flag. Credit then looks the kind up
 * in a table of wallet balances and handles the drone kinds apart from it.
 */
#include "game/stage_boards/endgame/Gift_Behaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

constexpr int kFirstDrone = 20001;

// The balances a bonus credits straight into the wallet, with their fly effect.
struct Balance {
  BonusType type;
  TypeEfxGcoinExp effect;
  TypeResource resource;
  // Plain function pointers to the wallet's static getters and setters, so a further balance needs
  // just one more row in the table.
  int (*get)();
  void (*set)(int);
};
constexpr Balance kBalances[] = {
    {BonusType::Coin, TypeEfxGcoinExp::Gcoin, TypeResource::Coins, &GameDatas::Coins, &GameDatas::SetCoins},
    {BonusType::Gem, TypeEfxGcoinExp::Gem, TypeResource::Gems, &GameDatas::Gems, &GameDatas::SetGems},
    {BonusType::Energy, TypeEfxGcoinExp::Energy, TypeResource::Energy, &GameDatas::Energy, &GameDatas::SetEnergy},
};

// The drones' experience and cards come with the drone saves: each fills its call site.
void AddDroneExperience(int /*amount*/) {}
void AddDroneCards(int /*drone*/, int /*amount*/) {}

}  // namespace

void Gift_Behaviour::SetBonus(const engine::Sprite& sprite, const Bonus& bonus) {
  bonus_ = bonus;
  collected_ = false;
  // The scene references may be unset, so each is checked before use.
  if (icon) icon->SetSprite(sprite);
  if (textNumber) textNumber->SetText("x" + std::to_string(bonus.number));
  if (objTag) objTag->SetActive(bonus.hasTag);
  if (objCards) objCards->SetActive(bonus.bonusType == BonusType::DroneCard);
}

void Gift_Behaviour::SkipUnbox() {
  if (collected_) return;
  // Set before Credit, so a listener of its event that calls SkipUnbox again can't credit the
  // bonus twice.
  collected_ = true;
  Credit();
}

void Gift_Behaviour::Credit() {
  const int n = bonus_.number;
  for (const Balance& balance : kBalances) {
    if (balance.type != bonus_.bonusType) continue;
    balance.set(balance.get() + n);
    Sub_EfxGcoinExp::CallEffectStatic(balance.effect, transform(), pointCollect.get(), -1, -1);
    EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, balance.resource);
    return;
  }
  if (bonus_.bonusType == BonusType::DroneExp) AddDroneExperience(n);
  else if (bonus_.bonusType == BonusType::DroneCard) AddDroneCards(kFirstDrone + bonus_.id, n);
  else return;  // devices and videos credit nothing
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate);
}
