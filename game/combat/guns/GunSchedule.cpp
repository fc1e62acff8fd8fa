/*
 * Picks a gun's schedule by difficulty mode and lengthens its times for ability 19. Choose builds
 * on Entry, which returns a copy, so the stretch leaves the gun's own table as it was.
 */
#include "game/combat/guns/GunSchedule.h"

#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace GunSchedule {

namespace {
constexpr int kSlowEnemyFire = 19;

// Returns 0 even for no entries, so the caller rules out an empty table first. With two entries,
// mode 1 gives 1 and mode 2 falls back to 0.
size_t EntryFor(size_t entries, int mode, bool twoEntriesOnly) {
  if (twoEntriesOnly) return (mode == 1 && entries == 2) ? 1 : 0;
  if (mode == 1 && entries >= 2) return 1;
  if (mode == 2 && entries >= 3) return 2;
  return 0;
}

void Stretch(float& time, float factor) {
  if (time > 0) time *= factor;
}
}  // namespace

// At a rate of 0.35, two held give 1 + 0.35 x 2 = 1.7.
float SlowFireFactor(int count) { return 1 + Player_Get_Datas::abi19ReduceEnemyShotRate * static_cast<float>(count); }

std::optional<GunData> Entry(const std::vector<GunData>& table, int mode, bool twoEntriesOnly) {
  if (table.empty()) return std::nullopt;
  return table[EntryFor(table.size(), mode, twoEntriesOnly)];
}

std::optional<GunData> Choose(const std::vector<GunData>& table, int mode, bool twoEntriesOnly) {
  std::optional<GunData> chosen = Entry(table, mode, twoEntriesOnly);
  if (!chosen) return std::nullopt;
  GunData& data = *chosen;
  if (const int held = GP_Datas::GetNumberAbility(kSlowEnemyFire); held > 0) {
    const float factor = SlowFireFactor(held);
    Stretch(data.timeShot, factor);
    Stretch(data.timeReload, factor);
    Stretch(data.timeRounds, factor);
  }
  return chosen;
}

}  // namespace GunSchedule
