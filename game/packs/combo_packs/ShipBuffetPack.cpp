/*
 * Draws, stores and grants the ship cell of a buffet pack, beside the item slots its base class
 * runs. The chosen ship's id lives in BuffetSlots under the pack's kind, level and slot 0, not in
 * a member, so the display, the grant and the announcement read it back through StoredShip.
 * SetPack has to run first, because it sets the level and the offers the other steps use.
 * GrantFirst needs the slot still filled; UnlockPlayer, reached from AfterRewards, empties it and
 * hands on to UnlockDrone.
 */
#include "game/packs/combo_packs/ShipBuffetPack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/models/ShipModel.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/packs/combo_packs/Popup_SelectShipCombo.h"
#include "game/records/analytics/TestFeature.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/rewards/Box_Rewards.h"

using language::LanguageManager;

namespace {

constexpr int kFirstShip = 10001;
constexpr int kOrdinaryRank = 5;

// Clamps a pack level to the three-entry tables: -1 reads entry 0 and 5 reads entry 2.
std::size_t LevelAt(int level) { return static_cast<std::size_t>(std::clamp(level, 0, 2)); }

}  // namespace

void ShipBuffetPack::ResetPacks() { BuffetSlots::ResetFighter(); }

int ShipBuffetPack::deviceRank() const { return deviceRanks[LevelAt(levelPack)]; }
int ShipBuffetPack::droneRank() const { return droneRanks[LevelAt(levelPack)]; }
Shop_Pack ShipBuffetPack::bundle() const { return BuffetBundles::Fighter(levelPack); }
int ShipBuffetPack::StoredShip() const { return BuffetSlots::Get(kind(), level(), kShipSlot); }

int ShipBuffetPack::EmptyRank() const {
  const bool allLegendary = std::all_of(allShipPacks.begin(), allShipPacks.end(),
                                        [](const Player_Info& s) { return ComboOffers::IsLegendary(s.id); });
  return allLegendary ? ComboOffers::LegendaryRank(levelPack) : kOrdinaryRank;
}

void ShipBuffetPack::SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& shipPacks,
                             const std::vector<Player_Info>& dronePacks) {
  // These members are set before anything is drawn, because StoredShip looks in the slot of
  // levelPack and EmptyRank reads both the offers and the level.
  allShipPacks = shipPacks;
  allDronePacks = dronePacks;
  levelPack = lvl;
  DailyCells::SetText(textName, nameStr);
  DailyCells::SetText(textSale, PackCells::SaleText(ComboOffers::saleValues[LevelAt(lvl)]));
  const std::vector<int> items = OfferedItems();
  RefreshSlots(&items);
  const int stored = StoredShip();
  if (stored < 1) return SetShipDisplay(-1, EmptyRank());
  const bool offered =
      std::any_of(allShipPacks.begin(), allShipPacks.end(), [stored](const Player_Info& s) { return s.id == stored; });
  if (offered) return SetShipDisplay(stored, ComboOffers::ShipRank(stored, levelPack));
  BuffetSlots::Set(kind(), level(), kShipSlot, -1);  // no longer offered: dropped, the cell as it was
}

// Badge i stands for rank i + 3, so rank 4 lights badge 1 alone and a rank beyond the badges
// lights none. An id below 1 draws the empty cell: the black ship shown, the slot unmarked and no
// model.
void ShipBuffetPack::SetShipDisplay(int idPlayer, int rank) {
  for (std::size_t i = 0; i < rankObjects.size(); ++i)
    engine::Show(rankObjects[i], rank == static_cast<int>(i) + kFirstBadgeRank);
  if (parentPlayers)
    for (engine::Transform* model : parentPlayers->children()) model->gameObject().SetActive(false);
  const bool ship = idPlayer >= 1;
  engine::Show(blackShip, !ship);
  MarkSlot(kShipSlot, ship);
  if (ship && parentPlayers) ShipModel::Show(*parentPlayers, idPlayer);
  if (!allBoxRewards.empty() && allBoxRewards[0]) PackCells::DrawShip(*allBoxRewards[0], idPlayer, rank);
  SetButtonStatus();
}

void ShipBuffetPack::OnClickChangeShips() {
  if (!popupSelect) return;
  Drag(false);
  popupSelect->SetPopupShips(allShipPacks, levelPack, [self = engine::Ref<ShipBuffetPack>(*this)](int id) {
    if (!self) return;
    self->Drag(true);
    // Below 1 no ship was picked: one stored earlier stays as drawn, and the empty cell is redrawn
    // only when none is stored.
    if (id < 1) {
      if (self->StoredShip() < 1) self->SetShipDisplay(-1, self->EmptyRank());
      return;
    }
    BuffetSlots::Set(self->kind(), self->level(), kShipSlot, id);
    self->SetShipDisplay(id, ComboOffers::ShipRank(id, self->levelPack));
  });
  popupSelect->gameObject().SetActive(true);
}

void ShipBuffetPack::GrantFirst() {
  const int id = StoredShip();
  // A slot holding -1 stops here. The rank comes from the same ShipRank call that drew the cell,
  // so the grant matches what was shown.
  if (id < kFirstShip) return;
  Player_Saved_Datas::SetPlayerUnlocked(id, static_cast<int>(PurchaseType::IAP));
  Player_Saved_Datas::SetPlayerRank(id, ComboOffers::ShipRank(id, levelPack));
}

void ShipBuffetPack::AfterRewards() { UnlockPlayer(); }

void ShipBuffetPack::UnlockPlayer() {
  // Read before EmptySlots clears the slot; afterwards there would be no id left to announce.
  const int id = StoredShip();
  EmptySlots();
  if (!popup_NewPlayer || id < kFirstShip) return UnlockDrone();
  Drag(false);
  popup_NewPlayer->animEventCallback = [self = engine::Ref<ShipBuffetPack>(*this)] {
    if (!self) return;
    self->Drag(true);
    self->UnlockDrone();
  };
  PackCells::AnnounceShip(*popup_NewPlayer, id, ComboOffers::ShipRank(id, levelPack), listPlayerAvatars);
}

void ShipBuffetPack::EndSequence() {
  if (onBuy) onBuy();
}
