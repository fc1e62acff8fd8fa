#pragma once
// The free supplies' clock and cards, as far as the home board's notice asks: four cards (a
// ship id for a ship card, a drone id for a drone card, -1 not drawn yet) collected for free
// once every 12 hours. The stamp of the last collection is "TimeFreePacks"; the cards are
// "SLOT_FREE_CARDS_" + slot.
#include <string>

class TimeFreeRewardPack {
 public:
  static constexpr const char* keySysTime = "TimeFreePacks";
  static constexpr double timeAds = 43200;
  static constexpr int kSlots = 4;

  // Ready when never collected or 12 hours after the last collection. A stamp in the future
  // (the clock set back) is moved to now, so the wait starts again.
  static bool IsTimeAdsReady();
  // Seconds since the last collection as last measured; -1 never collected.
  static double totalSecs();
  static std::string Key(int slot);
  static int Card(int slot);
  static void SetCard(int slot, int id);
  // Stamps the collection now.
  static void StampCollected();
};
