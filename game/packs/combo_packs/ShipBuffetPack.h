#pragma once
// The fighter buffet: a ship slot (slot 0, picked in the ship choice popup) and two item slots
// at one of three levels. Its grant unlocks the ship first, at the rank the pack grants, and
// announces it after the cover (emptying the level's slots as the popup opens), then the
// drones. The combo board keeps it hidden; it restarts its slots with the fighter tab.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/packs/combo_packs/BuffetPack.h"

class Popup_SelectShipCombo;

class ShipBuffetPack : public BuffetPack {
 public:
  static constexpr int kShipSlot = 0;
  static constexpr int kFirstBadgeRank = 3;

  // ---- scene data ----
  engine::Ref<engine::Transform> parentPlayers;
  engine::Ref<engine::GameObject> blackShip;
  engine::Ref<Popup_SelectShipCombo> popupSelect;
  std::vector<engine::Ref<engine::GameObject>> rankObjects;  // badges for ranks 3, 4, 5
  std::array<int, 3> deviceRanks{3, 4, 4}, droneRanks{4, 4, 4};

  // ---- set by the host ----
  std::vector<engine::Sprite> listPlayerAvatars;
  engine::Ref<Popup_NewPlayer> popup_NewPlayer;

  std::vector<Player_Info> allShipPacks;
  int levelPack = 0;

  // Empties the slots of all three levels.
  static void ResetPacks();
  void SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& shipPacks,
               const std::vector<Player_Info>& dronePacks);
  void OnClickChangeShips();

 protected:
  BuffetSlots::Kind kind() const override { return BuffetSlots::Kind::Fighter; }
  GrantBoard grantBoard() const override { return GrantBoard::ShipBuffetPack; }
  int level() const override { return levelPack; }
  int firstItemSlot() const override { return 1; }
  int slotCount() const override { return BuffetSlots::kFighterSlots; }
  int deviceRank() const override;
  int droneRank() const override;
  Shop_Pack bundle() const override;
  void GrantFirst() override;
  void AfterRewards() override;
  void EndSequence() override;

 private:
  // The empty ship cell's frame: the legendary rule when every offer is legendary (or none).
  int EmptyRank() const;
  void SetShipDisplay(int idPlayer, int rank);
  void UnlockPlayer();
  int StoredShip() const;
};
