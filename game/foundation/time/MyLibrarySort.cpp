// The integer quicksort of MyLibrary: Hoare partition around the middle entry.
#include <utility>

#include "game/foundation/time/MyLibrary.h"

void MyLibrary::QuickSort(std::vector<int>& datas, int l, int r) {
  while (l < r) {
    const int pivot = datas[(l + r) / 2];
    int i = l, j = r;
    while (i <= j) {
      while (datas[i] < pivot) ++i;
      while (pivot < datas[j]) --j;
      if (i <= j) std::swap(datas[i++], datas[j--]);
    }
    if (l < j) QuickSort(datas, l, j);
    l = i;  // continue with i..r
  }
}
