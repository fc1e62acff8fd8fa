#pragma once
// The health record of one enemy: the start health of this life (the table's value for the
// pool id, or the template's, scaled by play mode and progress), the current health and the
// flags the spawner, the screen entry and the hub set.
#include "engine/core/Component.h"

class Enemy_Datas : public engine::Component {
 public:
  float StartHealthPoint = 0;  // template: used when the table has no entry for the id
  float StartHpPoint = 0;
  float CurrentHealthPoint = 0;  // never below 0
  bool IsAlive = false;
  bool IsInvisible = false;  // untouchable: the hit boxes are off
  bool IsBringItems = false;
  bool IsCaAttack = true;  // may be hit, and its guns may fire

  // A new life: scaled start health, full health, alive, touchable.
  void Init();

  // Bosses and mini-bosses: 0, 36001..37999 and 39001..39999 (the one rule, of the enemy
  // balance, which the ship weapons read too).
  static bool IsBosses(int id);
  // The factor this run puts on the start health of enemy `id` (1 in the Home scene).
  static float HealthFactor(int id);
};
