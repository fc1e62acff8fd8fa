#pragma once
// The start items of the stage entry board; here only the free item of the next run.
class Panel_Items {
 public:
  // The start item given free for the next run ("START_ITEM_FREE_INDEX"), -1 for none.
  static int IndexItemFree();
  static void SetIndexItemFree(int index);
};
