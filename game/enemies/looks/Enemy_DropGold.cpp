/*
 * Listens to the enemy's lost-health callback and posts a gold burst when the total loss passes
 * the next step. The size of the single hit is ignored; current health is compared with starting
 * health.
 */
#include "game/enemies/looks/Enemy_DropGold.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/BurstGold.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/foundation/events/EventDispatcherExtension.h"

void Enemy_DropGold::Start() {
  Enemy_Health* health = GetComponent<Enemy_Health>();
  if (!health) return;
  health->hitDamageCallback.push_back([ref = engine::Ref<Enemy_DropGold>(this)](float lost) {
    if (Enemy_DropGold* live = ref.get()) live->OnDamaged(lost);
  });
}

void Enemy_DropGold::OnDamaged(float) {
  const Enemy_Datas* datas = GetComponent<Enemy_Datas>();
  if (!datas || datas->StartHpPoint <= 0) return;
  // The remaining percent is truncated, so 38.5 of 100 left counts as 62 lost.
  const int lost = 100 - static_cast<int>(datas->CurrentHealthPoint / datas->StartHpPoint * 100);
  // With steps of 10, a loss of 55 passes 10 and sets iPlus to 2; the next hit is measured against
  // 20.
  if (lost > totalP * iPlus) {
    iPlus += 1;
    EventDispatcherExtension::PostEvent(*this, EventID::BusrtGolds, BurstGold(burstCoins, &transform()));
  } else if (lost < totalP) {
    iPlus = 1;
  }
}
