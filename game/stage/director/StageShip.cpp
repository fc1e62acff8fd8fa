/*
 * Searches below the root on each call and caches nothing, so SuperPowerUps follows a ship change
 * between two power-ups.
 */
#include "game/stage/director/StageShip.h"

#include "engine/core/GameObject.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/state/Vec3AndFloat.h"

namespace {
constexpr float kPowerUpInterval = 0.5f;
}

Player_Attack* ActiveWeapon(const engine::Transform& root) {
  return root.gameObject().GetComponentInChildren<Player_Attack>();
}

Player_Ingame* ActiveShip(const engine::Transform& root) {
  return root.gameObject().GetComponentInChildren<Player_Ingame>();
}

engine::Routine SuperPowerUps(engine::Ref<engine::Transform> root, int count) {
  // The root is checked again after each wait, so the routine ends once it is gone. A count of 3
  // fires at 0, 0.5 and 1 s and finishes at 1.5 s.
  for (int i = 0; i < count && root; ++i) {
    if (Player_Attack* weapon = ActiveWeapon(*root)) weapon->SuperPowerUp();
    const Player_Ingame* ship = ActiveShip(*root);
    // Posted even when no weapon was found; without a ship the length is 0.
    Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerSupperUp,
                                                    Vec3AndFloat(root->position(), ship ? ship->timeSuperPowerUp : 0));
    co_await engine::WaitForSeconds{kPowerUpInterval};
  }
}
