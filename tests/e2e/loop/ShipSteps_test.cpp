/*
 * Acts on the ship found in the current world: its death goes through its own damage call, while
 * coins are added straight to the stage's count.
 */
#include "tests/e2e/loop/ShipSteps_test.h"

#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/datas/GP_Datas.h"

namespace loop_e2e {

bool ShipDies() {
  auto* ship = engine::World::Current().FindObjectOfType<Sub_Player>();
  if (!ship) return false;
  constexpr float kKillingDamage = 1e9f;
  Damager hit(kKillingDamage);
  ship->TakeDamage(hit, true);
  return true;
}

void ShipPicksUpCoins(int coins) { GP_Datas::coinCount() += coins; }

}  // namespace loop_e2e
