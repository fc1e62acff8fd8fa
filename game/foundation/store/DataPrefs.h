#pragma once
// The key tables of the cloud snapshot: which device-store keys it carries, in which order, and
// the value recorded for a key the store does not hold. This is a stored format: every key is
// written exactly as the game has always stored it. Each call builds a new table; defaults that
// other parts of the game report are asked for at that moment (ProgressHooks).
#include "game/foundation/store/StoreTables.h"

class DataPrefs {
 public:
  // The wallet. Building it recounts the stars and stores the count.
  static IntTable GetDictionaryKeyIntResourceDatas();
  // Progress and account keys.
  static IntTable GetDictionaryKeyIntPlayerDatas();
  // Every other integer key.
  static IntTable GetDictionaryKeyInt();
  static FloatTable GetDictionaryKeyFloat();
  // Dates, names and the device list.
  static TextTable GetDictionaryKeyString();
  // The configuration switches; no snapshot carries them.
  static IntTable GetDictionaryKeyIntGameConfig();
};
