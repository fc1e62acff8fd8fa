#include "tests/e2e/loop/ShipSteps_test.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"

namespace loop_e2e {

void ShipDies() {
  engine::Transform* ship = nullptr;
  if (auto* weapon = engine::World::Current().FindObjectOfType<Player_Attack>()) ship = &weapon->transform();
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie, ship);
}

void ShipPicksUpCoins(int coins) { GP_Datas::coinCount() += coins; }

}  // namespace loop_e2e
