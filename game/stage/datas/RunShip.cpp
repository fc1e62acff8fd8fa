/*
 * Resolves the run's ship afresh on each call, starting from the player transform in the run data,
 * so a replaced ship is picked up without any cached pointer to refresh. Root is the base of the
 * lookups without an argument, and they pass its null on. The power-up functions take the ship's
 * root from the caller instead.
 */
#include "game/stage/datas/RunShip.h"

#include "game/foundation/events/EventDispatcher.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/Vec3AndFloat.h"

namespace Astrapod::Gameplay::RunShip {
namespace {
constexpr float kPowerUpInterval = 0.5f;
}

engine::GameObject* Root() {
  engine::Transform* player = GP_Datas::Instance().player.get();
  return player ? &player->gameObject() : nullptr;
}

IHealth* Health() {
  engine::GameObject* root = Root();
  return root ? root->GetComponent<IHealth>() : nullptr;
}

bool Lives() {
  engine::GameObject* root = Root();
  IAlive* alive = root ? root->GetComponent<IAlive>() : nullptr;
  return alive && alive->IsAlive();
}

Player_Ingame* State() {
  engine::GameObject* root = Root();
  return root ? Player_Ingame::Of(&root->transform()) : nullptr;
}

Player_Attack* Weapon(const engine::Transform* root) {
  if (!root) return nullptr;
  // The state's currentPlayer wins; the child search serves a root that has no state or no current
  // ship set.
  if (Player_Ingame* state = Player_Ingame::Of(root); state && state->currentPlayer) return state->currentPlayer.get();
  return root->gameObject().GetComponentInChildren<Player_Attack>();
}

Player_Attack* Weapon() {
  engine::GameObject* root = Root();
  return root ? Weapon(&root->transform()) : nullptr;
}

int Level() {
  const Player_Ingame* state = State();
  return state ? state->Level() : 0;
}

void SuperPowerUp(const engine::Transform& root) {
  if (Player_Attack* weapon = Weapon(&root)) weapon->SuperPowerUp();
  const Player_Ingame* state = Player_Ingame::Of(&root);
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerSupperUp,
                                                  Vec3AndFloat(root.position(), state ? state->timeSuperPowerUp() : 0));
}

engine::Routine SuperPowerUps(engine::Ref<engine::Transform> root, int count) {
  // The root is tested again after each wait, so the series stops early once the ship is gone. A
  // count of 3 powers up at 0, 0.5 and 1 s.
  for (int i = 0; i < count && root; ++i) {
    SuperPowerUp(*root);
    co_await engine::WaitForSeconds{kPowerUpInterval};
  }
}

}  // namespace Astrapod::Gameplay::RunShip
