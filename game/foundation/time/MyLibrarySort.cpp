// The integer quicksort of MyLibrary.
#include "game/foundation/time/MiddlePivotSort.h"
#include "game/foundation/time/MyLibrary.h"

void MyLibrary::QuickSort(std::vector<int>& datas, int l, int r) {
  SortByMiddlePivot(datas, l, r, [](int value) { return value; });
}
