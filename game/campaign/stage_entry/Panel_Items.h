#pragma once
// The free start item of the stage entry board, as the stage, the penalty of a clock set back,
// the video rewards and the VIP board use it. Only one item is free at a time, until the end
// stored in "TIME_FREE_START_ITEMS" (a date text, empty when none).
#include <optional>

namespace engine {
class Random;
}

class Panel_Items {
 public:
  static constexpr int kItems = 4;
  // The revive board's start-item panel (Panel_SelectItems), placed on the board when its
  // template is registered.
  static constexpr const char* kSelectItemsTemplate = "Prefabs/UI/Panel_SelectItems";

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
  // Seconds left of the free time while its stored end lies ahead; none when no end is stored
  // or it has passed.
  static std::optional<double> SecondsLeftFree();
  // Applies a waiting VIP grant (IsVipFreeItems) for a player of VIP level `vipLevel`: clears
  // the flag and, from level 1 on, adds the level's free minutes (level 6's above it) to the
  // free item, drawn from `random` when none is free. Returns the free item, -1 for none.
  static int ApplyVipFreeItems(int vipLevel, engine::Random& random);
};
