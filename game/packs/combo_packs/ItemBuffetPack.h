#pragma once
// The supply buffet of the combo board: four item slots at one level shared by every supply
// buffet (the board lays it out at 0), devices at `rankDevice` and drones at `rankDrone`. After
// the cover and the drones' announcements it empties its slots and calls `onBuy`.
#include <string>
#include <vector>

#include "game/packs/combo_packs/BuffetPack.h"

class ItemBuffetPack : public BuffetPack {
 public:
  static constexpr int kSlots = BuffetSlots::kSupplySlots;

  static constexpr int kRankDevice = 4, kRankDrone = 4;
  int rankDevice = kRankDevice, rankDrone = kRankDrone;

  // Empties the four slots of the current level.
  static void ResetPacks();
  // The supply buffet's product the store completed with no buffet open: the stored slots
  // granted at once at the buffet's ranks, with the product's VIP points; the slots emptied and
  // the phase's purchase counted, as after the announcements.
  static void GrantClosed(int product);
  void SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& dronePacks);

 protected:
  BuffetSlots::Kind kind() const override { return BuffetSlots::Kind::Supply; }
  GrantBoard grantBoard() const override { return GrantBoard::ItemBuffetPack; }
  int level() const override { return BuffetSlots::SupplyLevel(); }
  int firstItemSlot() const override { return 0; }
  int slotCount() const override { return kSlots; }
  int deviceRank() const override { return rankDevice; }
  int droneRank() const override { return rankDrone; }
  Shop_Pack bundle() const override;
  void AfterRewards() override;
  void EndSequence() override;
};
