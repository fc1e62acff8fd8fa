#pragma once
// Enemy weapon damage as the combat code reads it.
class Enemy_Get_Datas {
 public:
  // The nominal damage of an enemy weapon scaled for the current play mode and progress.
  // Until the play-mode scaling tables are in, the nominal damage is used as it stands.
  static float GetDamagePowered(float damage);
};
