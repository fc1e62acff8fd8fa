#pragma once
// The enemy balance tables by pool id, and the one scaling of an enemy weapon's nominal damage
// by play mode and progress that every enemy gun, laser, rocket and boss attack goes through.
//
//   Damager hit(Enemy_Get_Datas::GetDamagePowered(bltDamage));
#include <vector>

class Enemy_Get_Datas {
 public:
  // Health of an enemy before scaling (1e8 for enemies not meant to be killed); 0, and a log
  // line, for an id the table lacks (the caller then uses its template's health).
  static float GetStartHealthPoint(int enemyId);
  // Nominal damage of an enemy; 0, and a log line, for an id the table lacks.
  static float GetStartDamage(int enemyId);
  // Damage of the enemies that react to being hit; -1 for the others.
  static float GetEnemyReactDamage(int enemyId);
  // The damage an enemy weapon of nominal damage `crtDamage` deals in this run. Unchanged in
  // the Home scene and in unknown play modes.
  static float GetDamagePowered(float crtDamage);
  // Every id the three tables name, ascending.
  static std::vector<int> ListedEnemyIds();
};
