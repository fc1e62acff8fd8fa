/*
 * Instantiates ship and drone prefabs under their parents, using the ids held by GP_Setup.
 * LoadObjects fills the line-up, and ReplacePlayer later edits that same shared list and swaps the
 * matching object. Both dress their ships through ApplySkin, which takes its number from
 * SkinNumber. An id whose prefab cannot be loaded is skipped.
 */
#include "game/stage/loading/GP_Loader.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/setup/GP_Setup.h"

namespace {

constexpr engine::Vector3 kDroneScale{0.8f, 0.8f, 1};
// Offsets from the slot's anchor: slot 0 starts to the lower left, slot 1 to the lower right.
constexpr engine::Vector3 kDronePositions[] = {{-20, -20, 0}, {20, -20, 0}};

// The table starts at kFirstShip, so that id reads entry 0.
int StartRankOf(int id) { return Player_Saved_Datas::StartRanks.at(id - Player_Saved_Datas::kFirstShip); }

void ApplySkin(engine::GameObject& ship, int id) {
  // The search has to include inactive objects, because LoadObjects hides the second ship before
  // its skin is set.
  auto* skeleton = ship.GetComponentInChildren<engine::anim::SkeletonAnimation>(true);
  if (!skeleton) return;
  skeleton->skeleton().SetSkin("Skin" + std::to_string(GP_Loader::SkinNumber(id)));
  skeleton->skeleton().SetBonesToSetupPose();
}

}  // namespace

int GP_Loader::SkinNumber(int id) {
  const bool owned = Player_Saved_Datas::IsPlayerUnlocked(id);
  const int rank =
      owned ? Player_Saved_Datas::GetPlayerRank(id) : PlayerPreferences::GetInt("TRIAL_RANK_" + std::to_string(id), 0);
  // Ranks 0 to 2 all count as 2, so n is at least 3. A locked ship with trial rank 3 and start
  // rank 2 gets 4 - 2 = skin 2.
  const int n = std::max(rank, 2) + 1;
  if (!owned) return n - StartRankOf(id);
  // A default of -1 means none is stored yet. Once written it is what gets returned, so a later
  // rank gain does not change the skin.
  if (Player_Saved_Datas::GetPlayerDefaultSkin(id) == -1)
    Player_Saved_Datas::SetPlayerDefaultSkin(id, n - StartRankOf(id));
  return Player_Saved_Datas::GetPlayerDefaultSkin(id);
}

void GP_Loader::LoadObjects() {
  // Ships already under the parent make a repeated call do nothing.
  if (parentPlayers->childCount() > 0) return;
  const std::vector<int>& lineUp = GP_Setup::Instance().indexPlayers();
  for (std::size_t slot = 0; slot < lineUp.size(); ++slot) {
    const engine::Template* source = engine::Resources::Load("Prefabs/Players/Player_" + std::to_string(lineUp[slot]));
    if (!source) continue;
    engine::GameObject* ship = world().resources().Instantiate(*source, parentPlayers.get());
    ship->transform().SetLocalPosition(engine::Vector3::zero());
    ship->SetActive(slot == 0);
    ApplySkin(*ship, lineUp[slot]);
  }
}

void GP_Loader::StartDrones() {
  const std::array<int, 2> drones = GP_Setup::Instance().indexDrones();
  for (int slot = 0; slot < 2; ++slot) {
    // An id of 0 or less marks an empty slot. A filled slot needs an anchor at the same child
    // index.
    if (drones[slot] <= 0) continue;
    const engine::Template* source = engine::Resources::Load("Prefabs/Drones/Drone_" + std::to_string(drones[slot]));
    if (!source) continue;
    engine::GameObject* drone = world().resources().Instantiate(*source, parentDrones->GetChild(slot));
    drone->transform().SetLocalScale(kDroneScale);
    drone->transform().SetLocalPosition(kDronePositions[slot]);
    drone->SetActive(true);
  }
}

void GP_Loader::ReplacePlayer(int idReplace, int idOld) {
  // Includes the hidden ship, so either member of the line-up can be found by id.
  const std::vector<Player_Attack*> ships = parentPlayers->gameObject().GetComponentsInChildren<Player_Attack>(true);
  // The same ship continues: nothing is rebuilt, and listeners only receive the existing object.
  if (idReplace == idOld) {
    for (Player_Attack* ship : ships)
      if (ship->id == idReplace) EventDispatcherExtension::PostEvent(*this, EventID::OnReborn, &ship->gameObject());
    return;
  }
  // This is a reference into GP_Setup, so the replacement changes the run's line-up for its other
  // readers too.
  std::vector<int>& lineUp = GP_Setup::Instance().indexPlayers();
  std::replace(lineUp.begin(), lineUp.end(), idOld, idReplace);
  for (Player_Attack* ship : ships) {
    if (ship->id != idOld) continue;
    // Read before the old ship is destroyed, so that the new one can take over its place among the
    // siblings.
    const int sibling = ship->transform().GetSiblingIndex();
    engine::Destroy(ship->gameObject());
    const engine::Template* source = engine::Resources::Load("Prefabs/Players/Player_" + std::to_string(idReplace));
    if (!source) continue;
    engine::GameObject* replacement = world().resources().Instantiate(*source, parentPlayers.get());
    replacement->transform().SetLocalPosition(engine::Vector3::zero());
    replacement->transform().SetSiblingIndex(sibling);
    ApplySkin(*replacement, idReplace);
    // Posted last, when the replacement already has its position, order and skin.
    EventDispatcherExtension::PostEvent(*this, EventID::OnReborn, replacement);
  }
}
