#pragma once
// The free start item of the stage entry board, as the stage, the penalty of a clock set back,
// the video rewards and the VIP board use it. Only one item is free at a time, until the end
// stored in "TIME_FREE_START_ITEMS" (a date text, empty when none).
class Panel_Items {
 public:
  // The start item given free ("START_ITEM_FREE_INDEX"), -1 for none.
  static int IndexItemFree();
  static void SetIndexItemFree(int index);
  // "IS_VIP_FREE_ITEMS" is 1: the VIP's free item waits for the next showing of the panel.
  static bool IsVipFreeItems();
  static void SetIsVipFreeItems(bool value);
  // Extends the free time by `seconds`: from the stored end while it lies ahead, else from now.
  static void AddTimeFree(double seconds);
  // Ends the free item: no end stored, no item free.
  static void ResetFreeItem();
};
