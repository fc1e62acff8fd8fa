#pragma once
// How the enemy guns pick their schedule: the entry for the stage's difficulty mode, with
// the run's ability 19 stretching the fire times.
#include <optional>
#include <vector>

#include "game/combat/guns/GunData.h"

namespace GunSchedule {

// The entry for difficulty mode `mode`: mode m takes entry m when the table has more than m
// entries (`twoEntriesOnly`: mode 1 only with exactly two entries, mode 2 never); other
// cases take entry 0. Nothing for an empty table. The times above 0 come stretched by
// (1 + abi19ReduceEnemyShotRate x count of ability 19).
std::optional<GunData> Choose(const std::vector<GunData>& table, int mode, bool twoEntriesOnly = false);

// The entry for difficulty mode `mode` as `Choose` picks it, without the stretch.
std::optional<GunData> Entry(const std::vector<GunData>& table, int mode, bool twoEntriesOnly = false);

// The stretch factor of ability 19 held `count` times.
float SlowFireFactor(int count);

}  // namespace GunSchedule
