/*
 * Fuses a set of picked devices into one new device. GetFusionQuality turns the picks into a level
 * average, a best level and a chance per rank; GetChanceText shows those chances, and Fuse rolls
 * with the same numbers, so the text matches the odds. Fuse checks the picks first, then removes
 * them, rolls level, rank and type, and adds the result.
 */
#include "game/records/devices/DeviceFusion.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"

namespace DeviceFusion {
namespace {

bool AllInInventory(const Picks& picks) {
  std::set<int> instances;
  for (const DevicePtr& pick : picks) {
    // Compares pointers, not values: a copy with equal fields is refused, and so is a pick that
    // has since left the inventory.
    if (!pick || Device_Saved_Data::GetDevice(pick->instanceId) != pick) return false;
    instances.insert(pick->instanceId);
  }
  // The set drops repeats, so picking one device twice leaves fewer than kPicks instances and
  // fails.
  return static_cast<int>(instances.size()) == kPicks;
}

int DrawRank(const std::array<float, maxRank>& chances) {
  float total = 0;
  for (float chance : chances) total += chance;
  // Scaling by the total means the chances need not add up to exactly 1. With 0.75 for rank 0 and
  // 0.25 for rank 1, a roll of 0.8 passes the first span and lands in 0.75 to 1, giving rank 1.
  const float r = engine::Random::Global().value() * total;
  float start = 0;
  for (int rank = 0; rank < maxRank; ++rank) {
    const float chance = chances[static_cast<std::size_t>(rank)];
    if (chance > 0 && r >= start && r < start + chance) return rank;
    start += chance;
  }
  // r equal to the total (the draw includes its top): the highest rank with a chance.
  for (int rank = maxRank - 1; rank >= 0; --rank)
    if (chances[static_cast<std::size_t>(rank)] > 0) return rank;
  // Reached when no rank has a chance above zero.
  return 0;
}

}  // namespace

Quality GetFusionQuality(const Picks& picks) {
  Quality quality;
  int sum = 0;
  std::array<float, maxRank> sums{};
  for (const DevicePtr& pick : picks) {
    // Empty picks are allowed here, so the quality can be worked out for a partly filled set.
    if (!pick) continue;
    quality.lvMax = std::max(quality.lvMax, pick->lv);
    sum += pick->lv;
    // The clamp keeps a rank outside the table on its nearest row instead of indexing past the
    // end.
    const auto& row = AllRankCosts[static_cast<std::size_t>(std::clamp(pick->rank, 0, maxRank - 1))];
    for (int rank = 0; rank < maxRank; ++rank)
      sums[static_cast<std::size_t>(rank)] += row[static_cast<std::size_t>(rank)];
  }
  // Divides by kPicks even when some picks are empty, so an empty pick counts as level 0.
  quality.lvAverage = engine::Mathf::RoundToInt(static_cast<float>(sum) / static_cast<float>(kPicks));
  float total = 0;
  for (float s : sums) total += s;
  // With no picks all sums are 0, and the check avoids dividing by zero. Otherwise the shares add
  // up to 1, apart from float rounding.
  if (total > 0)
    for (int rank = 0; rank < maxRank; ++rank)
      quality.rankQuality[static_cast<std::size_t>(rank)] = sums[static_cast<std::size_t>(rank)] / total;
  return quality;
}

std::string GetChanceText(const Quality& quality) {
  std::string text = language::LanguageManager::GetText("txt_fusionquality") + ":\n";
  for (int rank = maxRank - 1; rank >= 0; --rank) {
    const float chance = quality.rankQuality[static_cast<std::size_t>(rank)];
    // Ranks that cannot come out are left out of the text, which runs from the highest rank down.
    if (chance <= 0) continue;
    char percent[32];
    // A chance of 0.125 is shown as 12.5.
    std::snprintf(percent, sizeof percent, "%.1f", static_cast<double>(chance * 100));
    text += std::string("<color=#") + hexColors[static_cast<std::size_t>(rank)] + ">" +
            Device_Get_Data::GetStringRank(rank) + ": " + percent + "%.</color>\t";
  }
  while (!text.empty() && text.back() == '\t') text.pop_back();
  return text;
}

DevicePtr Fuse(const Picks& picks) {
  if (!AllInInventory(picks)) return nullptr;
  // Must precede the removals only in spirit of order: the picks keep their devices alive, so
  // their fields stay readable afterwards, including for the type roll below.
  const Quality quality = GetFusionQuality(picks);
  for (int slot = kPicks - 1; slot >= 0; --slot) {
    const Device& device = *picks[static_cast<std::size_t>(slot)];
    // Clears the mark while the device still exists, so that none stays behind for a removed
    // instance.
    if (Device_Get_Data::IsDeviceNew(device.instanceId)) Device_Get_Data::SetDeviceNew(device.instanceId, false);
    Device_Saved_Data::RemoveDevice(device);
  }
  // The upper bound is exclusive: an average of 2 and a best level of 3 give Range(3, 6), so level
  // 3, 4 or 5. The average cannot exceed the best level, so the range is never empty; the clamp
  // then holds the result to the level maximum.
  const int lv = std::clamp(engine::Random::Global().Range(quality.lvAverage + 1, quality.lvMax + 3), 0,
                            Device_Saved_Data::GetDeviceLevelMax());
  const int rank = DrawRank(quality.rankQuality);
  // Each pick is equally likely to pass on its type, so a type picked twice has twice the chance.
  const int type = picks[static_cast<std::size_t>(engine::Random::Global().Range(0, kPicks))]->type();
  // The identifier must be built from the rolled type and rank, as it encodes both: type 3 at rank
  // 2 is 3013.
  auto result = std::make_shared<Device>(Device::IdOf(type, rank), lv, rank, Device_Saved_Data::GetNewInstanceId());
  Device_Saved_Data::AddDevice(result, false);
  Device_Saved_Data::Backup();
  return result;
}

}  // namespace DeviceFusion
