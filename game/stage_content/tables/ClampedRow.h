#pragma once
// Row `index` of a table, the index clamped to its rows; an empty row for an empty table.
// The wave tables answer every index from outside this way.
//
//   const WaveList& row = ClampedRow(tables.listMapEndlessDatas, wave);
#include <algorithm>
#include <vector>

template <class Row>
const Row& ClampedRow(const std::vector<Row>& table, int index) {
  static const Row none;
  if (table.empty()) return none;
  return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}
