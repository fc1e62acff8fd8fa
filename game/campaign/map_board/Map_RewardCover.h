#pragma once
// The map's reward cover: what a battle-pass season closed on the map still owed the player,
// granted at once and shown in one cell per reward (a cell per device, a cell per drone or ship
// that got cards) over a blocker that stops the map's drag until the player closes it.
// The map grants every reward index, the arena and match medals, the drone and ship trials and
// the premium days too; balances stop at the largest stored value instead of wrapping.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/devices/Device.h"
#include "game/shop/grant/RewardGrant.h"

class Box_Rewards;

class Map_RewardCover : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> coverRewards;   // the blocker behind the cells
  engine::Ref<engine::GameObject> parentRewards;  // the cells, one Box_Rewards each
  std::function<void(bool)> scrollActive;         // the map's drag on or off

  // Grants the bundle and shows it.
  void Collect(const Shop_Pack& pack);
  // Grants one reward index: `device` for 8 to 12, `idDrone` (from the first drone or ship)
  // for 14 and 15; the trials' and premium's amounts are seconds.
  void SaveDataReward(int index, int value, const DevicePtr& device, int idDrone);
  void OnPressedButtonExitRewardCover();

  // Where the devices' types and the cards' owners are drawn; tests seed it.
  static engine::Random& drawSource();

 private:
  // One cell per granted reward in rows of five; the cells not needed hide.
  void ShowCells(const std::vector<GrantedCell>& cells);
  // The cell at position i, made when the cover has fewer.
  Box_Rewards& CellAt(int i);
  void ShowCell(Box_Rewards& cell, const GrantedCell& granted);
};
