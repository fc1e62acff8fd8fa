/*
 * Works out what a drop-item stat gives, costs and shows, from two fixed tables and the point
 * counts in the device store. A tab and a stat number select the row in both tables and also form
 * the store key. GetStatAmount and IsBuyableByOrder read the count through GetStatPoints, which
 * first brings the droids' unlock marks up to date. Prices and info lines take the count from the
 * caller instead.
 */
#include "game/records/items/Board_Items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace {

// The list entries that stand for a point count; a sixth entry is a step per further point, not a
// value.
constexpr int kTabledPoints = 5;
constexpr int kDroidPriceCap = 19;

std::string PointsKey(int tab, int stat) {
  return "DROPITEMS_POINTS" + std::to_string(tab) + "_" + std::to_string(stat);
}

// Null covers an unknown tab, a stat without a list and an empty list alike, so callers may use
// back() and size() - 1 on any list they get.
const std::vector<float>* StatList(int tab, int stat) {
  const auto& all = Board_Items::AllStatAmounts();
  const auto t = all.find(tab);
  if (t == all.end()) return nullptr;
  const auto s = t->second.find(stat);
  return s == t->second.end() || s->second.empty() ? nullptr : &s->second;
}

// A point's price: the first point's, then a * p + b.
struct Price {
  int first;
  int perPoint;
  int base;
};

// Null for an unknown tab or a stat outside 0 to 4. The range check must come before the cast, as
// the array index itself is unchecked.
const Price* PriceOf(int tab, int stat) {
  static const std::map<int, std::array<Price, Board_Items::kStats>> prices = {
      {1, {{{90, 0, 0}, {100, 0, 0}, {600, 0, 0}, {80, 55, 40}, {900, 0, 0}}}},
      {2, {{{100, 0, 0}, {35, 25, 15}, {500, 0, 0}, {80, 55, 40}, {900, 0, 0}}}},
      {3, {{{120, 0, 0}, {300, 0, 0}, {65, 40, 30}, {80, 60, 50}, {900, 0, 0}}}},
      {101, {{{80, 0, 0}, {35, 25, 15}, {45, 35, 20}, {60, 45, 25}, {80, 60, 50}}}},
      {102, {{{100, 0, 0}, {50, 33, 23}, {65, 50, 40}, {600, 0, 0}, {900, 0, 0}}}},
      {103, {{{120, 0, 0}, {50, 40, 30}, {65, 50, 40}, {600, 0, 0}, {900, 0, 0}}}},
  };
  const auto t = prices.find(tab);
  if (t == prices.end() || stat < 0 || stat >= Board_Items::kStats) return nullptr;
  return &t->second[static_cast<std::size_t>(stat)];
}

// "#'%'": the whole number (halves away from zero) and a percent sign.
std::string Percent(float value) { return std::to_string(static_cast<long>(std::lround(value))) + "%"; }

}  // namespace

// The default answers false, so no droid is marked until an owner installs its own function. It
// must not be set to an empty one, since calling that throws.
std::function<bool(int)>& Board_Items::isDroidBought() {
  static std::function<bool(int)> bought = [](int) { return false; };
  return bought;
}

const Board_Items::StatAmounts& Board_Items::AllStatAmounts() {
  static const StatAmounts amounts = {
      {1, {{0, {8}}, {3, {14, 16, 18, 19, 20}}, {4, {30}}}},
      {2, {{0, {5}}, {1, {6, 8, 10, 11, 12}}, {3, {8, 9, 10, 11, 12}}}},
      {3, {{0, {8}}, {2, {8, 10, 12, 14, 15}}, {3, {12, 14, 16, 17, 18}}}},
      {101,
       {{1, {30, 60, 90, 120, 150, 15}},
        {2, {2.5f, 5, 7.5f, 10, 12.5f}},
        {3, {10, 20, 30, 40, 50}},
        {4, {20, 40, 60, 80, 100}}}},
      {102, {{1, {15, 30, 45, 60, 75, 15}}, {2, {15, 30, 45, 60, 75}}}},
      {103, {{1, {15, 30, 45, 60, 75, 15}}, {2, {15, 30, 45, 60, 75}}}},
  };
  return amounts;
}

float Board_Items::GetStatValue(int _tabIndex, int _statIndex, int points) {
  const std::vector<float>* list = StatList(_tabIndex, _statIndex);
  if (!list || points < 1) return 0;
  const int size = static_cast<int>(list->size());
  // Tab 101, stat 1 at 7 points: 150 + 15 x 2 = 180.
  if (size > kTabledPoints && points > kTabledPoints)
    return (*list)[kTabledPoints - 1] + list->back() * static_cast<float>(points - kTabledPoints);
  // The smallest of the three limits picks the entry: 3 points on the one-entry list {8} read
  // index 0, and 9 points on a five-entry list read index 4.
  return (*list)[static_cast<std::size_t>(std::min({points, size, kTabledPoints}) - 1)];
}

float Board_Items::GetStatAmount(int _tabIndex, int _statIndex) {
  return GetStatValue(_tabIndex, _statIndex, GetStatPoints(_tabIndex, _statIndex));
}

// Reads the store directly, because GetStatPoints calls this method and the two would recurse
// without end. The comparison with 1 saves a write on later reads.
void Board_Items::MarkUnlockedDroids() {
  for (int droid = kFirstDroid; droid < kFirstDroid + NumberDroid; ++droid)
    if (isDroidBought()(droid) && PlayerPreferences::GetInt(PointsKey(droid, 0), 0) != 1) SetStatPoints(droid, 0, 1);
}

int Board_Items::GetStatPoints(int _tabIndex, int _statIndex) {
  MarkUnlockedDroids();
  return PlayerPreferences::GetInt(PointsKey(_tabIndex, _statIndex), 0);
}

void Board_Items::SetStatPoints(int _tabIndex, int _statIndex, int points) {
  PlayerPreferences::SetInt(PointsKey(_tabIndex, _statIndex), points);
}

int Board_Items::GetCostUpgrade(int _tabIndex, int _statIndex, int points) {
  const Price* price = PriceOf(_tabIndex, _statIndex);
  if (!price) return 0;
  if (points < 1) return price->first;
  // Tab 101, stat 1 stays at 25 x 19 + 15 = 490 from 19 points on; tabs 1 to 3 have no such cap.
  const int p = _tabIndex >= kFirstDroid ? std::min(points, kDroidPriceCap) : points;
  return price->perPoint * p + price->base;
}

// The two rows differ only in stat 0, where the first tab asks for level 1. A stat out of range
// gives 0.
int Board_Items::GetVipUnlock(int tabPosition, int _statIndex) {
  static constexpr std::array<int, kStats> first = {1, 1, 2, 4, 6};
  static constexpr std::array<int, kStats> others = {0, 1, 2, 4, 6};
  if (_statIndex < 0 || _statIndex >= kStats) return 0;
  return (tabPosition == 0 ? first : others)[static_cast<std::size_t>(_statIndex)];
}

bool Board_Items::IsBuyableByOrder(int _tabIndex, int _statIndex) {
  // The read marks unlocked droids first, so stat 1 of a droid tab opens as soon as the droid is
  // unlocked.
  return _statIndex == 0 || GetStatPoints(_tabIndex, _statIndex - 1) >= 1;
}

std::string Board_Items::GetItemName(int index) {
  switch (index) {
    case 1: return LanguageManager::GetText("txt_item_powerup");
    case 2: return LanguageManager::GetText("txt_item_superpower");
    case 3: return LanguageManager::GetText("txt_item_gainhp");
    case 101:
    case 102:
    case 103: return LanguageManager::GetText("txt_dropitem_name_" + std::to_string(index));
    default: return "Item";
  }
}

std::string Board_Items::GetItemInfo(int _tabIndex, int _statIndex, int points) {
  // Text keys count stats from 1, so stat 0 uses the key ending in _1.
  const std::string format =
      LanguageManager::GetText("txt_dropitem_info_" + std::to_string(_tabIndex) + "_" + std::to_string(_statIndex + 1));
  const std::string upgrade = LanguageManager::GetText("txt_item_upgrade") + ": ";
  const std::string done = "<color=#F1E348>";
  const std::vector<float>* list = StatList(_tabIndex, _statIndex);
  if (!list) return points < 1 ? upgrade + FormatText(format, {}) : done + FormatText(format, {});
  const int size = static_cast<int>(list->size());
  // Complete: the fifth value, or the only one of a stat bought once (a stored count beyond its
  // one point reads no further than its list).
  if (points > kTabledPoints - 1 && size <= kTabledPoints)
    return done + FormatText(format, {Percent((*list)[static_cast<std::size_t>(std::min(size, kTabledPoints) - 1)])});
  // For a count of 0 or more this equals GetStatValue at points + 1: with 7 points in tab 101,
  // stat 1, it is 150 + 15 x 3 = 195.
  const float next = points <= kTabledPoints - 1
                         ? (*list)[static_cast<std::size_t>(std::clamp(points, 0, size - 1))]
                         : (*list)[kTabledPoints - 1] + list->back() * static_cast<float>(points - (kTabledPoints - 1));
  return upgrade + FormatText(format, {"<color=green>" + Percent(next) + "</color>"});
}
