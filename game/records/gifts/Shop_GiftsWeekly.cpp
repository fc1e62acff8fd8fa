// The weekly sale: its slots, its draw and its cycle of seven days on and two off.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateTime.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/gifts/Shop_Gifts.h"

namespace {

// The sale's two flags, read from the store once a run (-1: not read yet).
struct WeekFlags {
  int weekTime = -1;
  int weekWaiting = -1;
};

// After the first read the store is not consulted again in this run, so a change to the key must
// go through WriteCached to be seen.
bool ReadCached(int& cache, const char* key) {
  if (cache == -1) cache = PlayerPreferences::GetInt(key, 0);
  return cache == 1;
}

void WriteCached(int& cache, const char* key, bool value) {
  cache = value ? 1 : 0;
  PlayerPreferences::SetInt(key, cache);
}

std::string SlotKey(int s) { return "WeeklyPackIndex" + std::to_string(s); }

// Negative once the phase is over, and greater than the whole phase if the clock now stands before
// the stamp.
double SecondsLeftOf(int phaseSeconds) {
  const DateTime begun = MyLibrary::GetDateTimeSaved(Shop_Gifts::kWeeklyKey);
  return TotalSeconds(begun.AddSeconds(phaseSeconds) - DateTime::Now());
}

// The stamp is today's midnight, not the present moment, so a sale started at 09:00 has nine hours
// less than seven days. The bundles are not drawn here, only marked as due.
void StartSale() {
  Shop_Gifts::SetIsWeekTime(true);
  Shop_Gifts::SetIsWeekWait(false);
  Shop_Gifts::SetIsWeeklyReset(true);
  MyLibrary::SetTimeToDay(Shop_Gifts::kWeeklyKey);
}

}  // namespace

int Shop_Gifts::GetWeeklyPackIndex(int s) { return PlayerPreferences::GetInt(SlotKey(s), -1); }
void Shop_Gifts::ResetWeekPack(int s) { PlayerPreferences::SetInt(SlotKey(s), -1); }

void Shop_Gifts::ClearWeekPacks() {
  for (int s = 0; s < kWeeklySlots; ++s) ResetWeekPack(s);
}

void Shop_Gifts::CheckWeeklyReset() {
  if (!IsWeeklyReset()) return;
  SetIsWeeklyReset(false);
  engine::Random& random = engine::Random::Global();
  std::vector<int> kept;
  for (int w = 0; w < kWeeklyBundles; ++w) kept.push_back(w);
  // Removes two or three of the five bundles, which leaves three or two. The range is taken from
  // the shrinking list each time, so the erased position always exists.
  for (int removed = random.Range(2, 4); removed > 0; --removed) {
    kept.erase(kept.begin() + random.Range(0, static_cast<int>(kept.size())));
  }
  // Already in ascending order, since erasing keeps the order; the slots rely on it.
  std::sort(kept.begin(), kept.end());
  for (int s = 0; s < kWeeklySlots; ++s) {
    if (s >= static_cast<int>(kept.size())) {
      // With only two bundles kept, the last slot must be emptied, or a bundle from an earlier
      // draw would stay on sale.
      ResetWeekPack(s);
      continue;
    }
    PlayerPreferences::SetInt(SlotKey(s), kept[s]);
    // Flags are drawn only for the bundles put on sale and then stay fixed until a later draw
    // picks that bundle again.
    DrawSlotFlags(WeeklyProduct(kept[s]));
  }
}

bool Shop_Gifts::IsWeeklyReset() { return PlayerPreferences::GetInt("WeeklyReset", 0) == 1; }
void Shop_Gifts::SetIsWeeklyReset(bool value) { PlayerPreferences::SetInt("WeeklyReset", value ? 1 : 0); }

bool Shop_Gifts::IsWeekTime() { return ReadCached(foundation::RunState<WeekFlags>().weekTime, "GIFT_WEEK_ON"); }
void Shop_Gifts::SetIsWeekTime(bool value) {
  WriteCached(foundation::RunState<WeekFlags>().weekTime, "GIFT_WEEK_ON", value);
}
bool Shop_Gifts::IsWeekWait() { return ReadCached(foundation::RunState<WeekFlags>().weekWaiting, "GIFT_WEEK_WAITING"); }
void Shop_Gifts::SetIsWeekWait(bool value) {
  WriteCached(foundation::RunState<WeekFlags>().weekWaiting, "GIFT_WEEK_WAITING", value);
}

// Answers 0 before the first step of the cycle, when neither flag is set.
double Shop_Gifts::WeekSecondsLeft() {
  if (IsWeekTime()) return SecondsLeftOf(kWeekOnSeconds);
  if (IsWeekWait()) return SecondsLeftOf(kWeekPauseSeconds);
  return 0;
}

bool Shop_Gifts::StepWeekCycle() {
  if (IsWeekTime()) {
    const double left = SecondsLeftOf(kWeekOnSeconds);
    // More than a full phase left can only mean that the clock stands before the stamp, so the
    // upper limit catches a clock set back.
    if (left > 0 && left <= kWeekOnSeconds) return false;
    SetIsWeekTime(false);  // over, or the clock was set back
    SetIsWeekWait(true);
    MyLibrary::SetTimeToDay(kWeeklyKey);
    // Empties the slots so that no bundle is left on offer during the pause.
    ClearWeekPacks();
    return true;
  }
  // Reached only with the sale off. Without a pause either, as on a new store, a sale starts at
  // once.
  if (IsWeekWait() && SecondsLeftOf(kWeekPauseSeconds) > 0) return false;
  StartSale();
  return true;
}
