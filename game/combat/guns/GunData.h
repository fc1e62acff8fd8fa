#pragma once
// A gun's fire schedule for one difficulty mode. Note the constructor's argument order,
// which differs from the field order.
enum class GunType : int { None = 0, Auto = 1, Sync = 2, Passive = 3 };

class GunData {
 public:
  int countShots = 0;    // >= 1: a magazine is this many bullets from the first barrel; else one per barrel
  float timeShot = 0;    // > 0: one bullet per timeShot seconds; else the whole magazine at once
  float timeReload = 0;  // pause after each magazine
  float timeRounds = 0;  // pause after each round
  int countMags = 0;     // magazines per round; below 1 rounds never end

  constexpr GunData(float timeShot, float timeReload, float timeRounds, int countMags, int countShots)
      : countShots(countShots),
        timeShot(timeShot),
        timeReload(timeReload),
        timeRounds(timeRounds),
        countMags(countMags) {}
};

// Every 0.5 s one bullet from every barrel at once, six magazines a round, then 2 s.
inline constexpr GunData kDefaultGunData{0, 0.5f, 2, 6, 0};
