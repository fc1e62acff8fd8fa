#pragma once
// The kinds of currency icons the fly effect can send to the currency bar.

enum class TypeEfxGcoinExp : int {
  Gcoin = 0,
  Gem = 1,
  Energy = 2,
  Key0 = 3,
  Key1 = 4,
  Key2 = 5,
  Medal = 6,
  EventCoin1 = 7,
};
