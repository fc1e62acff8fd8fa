#pragma once
// The explosion sounds boss directors play: a gun part dying, and the boss itself.
class EnemySound {
 public:
  static void PlaySoundGunDie();
  static void PlaySoundBossDie();
};
