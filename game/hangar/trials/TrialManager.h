#pragma once
// Ends the ship trials that expire while the scene runs, and keeps the three ship-sale-pack
// slots where an expired ship the player did not buy is parked for the pack offers.
#include <array>
#include <vector>

#include "engine/core/Component.h"

class TrialManager : public engine::Component {
 public:
  static constexpr int kSalePacks = 3;

  // The ships on a timed trial when the component started.
  std::vector<int> allTrials;

  void Start() override;
  void Update() override;

  // Ends the trial the one way every trial ends.
  static void ResetTrial(int id);
  // Parks an expired, unbought ship with its trial rank in the first free sale-pack slot.
  static void ResetShipTrial(int id, int rank);
  // The parked ships (0 for a free slot or a ship since bought) and their trial ranks.
  static std::array<int, kSalePacks> GetAllIDShipSalePacks();
  static std::array<int, kSalePacks> GetAllRankShipSalePacks();
  // Empties the sale-pack slots (a new day).
  static void Reset();
};
