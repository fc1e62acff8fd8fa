#pragma once
// What the energy shop and the energy popup share: 50 energy for 30 gems, 30 energy for a
// rewarded video once an hour (stamped under "TimeFreeEnergy", shared by both), and the labels.
#include <functional>
#include <string>

namespace engine {
class TextLabel;
}  // namespace engine

class EnergyOffer {
 public:
  static constexpr int kCost = 30;
  static constexpr int kBought = 50;
  static constexpr int kFree = 30;
  static constexpr double timeAds = 3600.0;
  static constexpr int timeUpdate = 1;
  static constexpr const char* kTimeFreeEnergy = "TimeFreeEnergy";

  // Pays 30 gems for 50 energy; false (nothing changed) when the gems fall short.
  static bool Buy();
  // Stamps the video's time and adds its 30 energy.
  static void GrantFree();
  // Shows the rewarded video (place ShopEnergy); once watched: the feature event, the grant, the
  // energy counter's change, `granted` (the form's own step), then the purchase event.
  static void ShowFreeVideo(std::function<void()> granted);
  // The seconds since the last free video (-1 never), and whether the cooldown is over.
  static double Elapsed();
  static bool IsTimeAdsReady(double elapsed);
  // Empty while a video may be taken, else the minutes and seconds left.
  static std::string Countdown(double elapsed);
  static std::string AmountText(int energy);  // "<color=green>+50</color> <sprite=2>"
  static std::string CostText();              // "<sprite=1> 30"
  // The amount bought, the amount per video and the gem price, on the labels given (any may be none).
  static void WriteLabels(engine::TextLabel* bought, engine::TextLabel* free, engine::TextLabel* cost);
};
