/*
 * Paces a run of shots: a Volley call fires at most one, with ShotGap between shots and shotRate
 * after the last.
 */
#include "game/ship_weapons/ships/ShotRunWeapon.h"

void ShotRunWeapon::SetBarrels() {
  bCount = 0;
  const int level = Level();
  numberNormal = allNumberBullets[static_cast<std::size_t>(LevelIndex(level))];
  if (!IsSuperPower()) ApplyLevel(level);
}

void ShotRunWeapon::Volley(int number, int idBlt) {
  const float now = Now();
  if (now < timeToShot || now < timeToBarrelShot) return;
  timeToBarrelShot = now + ShotGap(number);
  // With number 3, the third shot resets bCount and starts the shotRate wait.
  if (++bCount >= number) {
    bCount = 0;
    timeToShot = now + shotRate;
  }
  PlayShotSound(AllClipName::Sfx_Shot1, 1, 0.6f);
  FireShot(idBlt);
}
