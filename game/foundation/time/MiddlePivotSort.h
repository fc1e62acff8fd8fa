#pragma once
// The game's one quicksort: ascending by `key`, in place over list[l..r] (both included),
// partitioning around the middle entry, recursing on the left part and looping on the right.
// It is not stable: the order it leaves among equal keys is part of what the boards show.
#include <cstddef>
#include <utility>
#include <vector>

template <typename T, typename Key>
void SortByMiddlePivot(std::vector<T>& list, int l, int r, const Key& key) {
  auto at = [&list](int k) -> T& { return list[static_cast<std::size_t>(k)]; };
  while (l < r) {
    const auto pivot = key(at((l + r) / 2));
    int i = l;
    int j = r;
    while (i <= j) {
      while (key(at(i)) < pivot) ++i;
      while (pivot < key(at(j))) --j;
      if (i <= j) std::swap(at(i++), at(j--));
    }
    if (l < j) SortByMiddlePivot(list, l, j, key);
    l = i;
  }
}
