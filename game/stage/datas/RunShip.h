#pragma once
// The ship in play, as the display reaches it: the run data's ship root, its hit interfaces
// and its active weapon. Each lookup is nullptr when there is no such thing.
#include "engine/core/GameObject.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"

namespace Astrapod::Gameplay::RunShip {

inline engine::GameObject* Root() {
  engine::Transform* player = GP_Datas::Instance().player.get();
  return player ? &player->gameObject() : nullptr;
}
inline IHealth* Health() {
  engine::GameObject* root = Root();
  return root ? root->GetComponent<IHealth>() : nullptr;
}
// The ship exists and lives.
inline bool Lives() {
  engine::GameObject* root = Root();
  IAlive* alive = root ? root->GetComponent<IAlive>() : nullptr;
  return alive && alive->IsAlive();
}
inline Player_Attack* Weapon() {
  engine::GameObject* root = Root();
  return root ? root->GetComponentInChildren<Player_Attack>() : nullptr;
}
// The active ship's power level; 0 without a ship.
inline int Level() {
  engine::GameObject* root = Root();
  const Player_Ingame* ship = root ? root->GetComponentInChildren<Player_Ingame>() : nullptr;
  return ship ? ship->Level() : 0;
}

}  // namespace Astrapod::Gameplay::RunShip
