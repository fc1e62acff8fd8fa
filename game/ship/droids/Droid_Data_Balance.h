#pragma once
// The droids' data; here only which droids the player owns.
class Droid_Data_Balance {
 public:
  // "DROID_UNLOCKED" + id holds 1.
  static bool IsBought(int _droidIndex);
};
