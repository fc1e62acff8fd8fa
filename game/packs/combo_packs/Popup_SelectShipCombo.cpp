/*
 * Lets the buyer look at the offered ships one by one and reports the last one pressed.
 * SetPopupShips fills the cells and resets the preview to its empty state, each press on a cell
 * replaces the preview and the stored pick, and both closing buttons go through Close, which
 * answers the callback once and then exits.
 */
#include "game/packs/combo_packs/Popup_SelectShipCombo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/models/ShipModel.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/ui/rewards/Box_Rewards.h"

using language::LanguageManager;

namespace {

constexpr engine::Vector3 kMarkAt{0, 0, -0.5f};

}  // namespace

void Popup_SelectShipCombo::SetPopupShips(const std::vector<Player_Info>& ships, int lvl,
                                          std::function<void(int)> callback) {
  changeShipCallback = std::move(callback);
  level = lvl;
  allShipPacks = ships;
  engine::Show(selectObject, false);
  // Holds a ship id, not a cell index. Resetting it means that a Confirm without a new pick
  // answers -1 and not the ship of an earlier opening.
  shipIndex = -1;
  for (std::size_t c = 0; c < parentCells.size(); ++c) {
    if (!parentCells[c]) continue;
    const bool shown = c < allShipPacks.size();
    parentCells[c]->gameObject().SetActive(shown);
    if (shown)
      PackCells::DrawShip(*parentCells[c], allShipPacks[c].id, ComboOffers::ShipRank(allShipPacks[c].id, level));
  }
  if (parentShip)
    for (engine::Transform* model : parentShip->children()) model->gameObject().SetActive(false);
  engine::Show(blackShip, true);
  DailyCells::SetText(textName, "");
  DailyCells::SetText(textInfo, "");
  if (textRank) textRank->gameObject().SetActive(false);
  for (auto& badge : parentRanks) engine::Show(badge, false);
}

void Popup_SelectShipCombo::OnPressedButtonCell(int cell) {
  if (cell < 0 || cell >= static_cast<int>(allShipPacks.size())) return;
  const int id = allShipPacks[static_cast<std::size_t>(cell)].id, rank = ComboOffers::ShipRank(id, level);
  // The preview still changes when the ship has no cell of its own; only the mark is left alone.
  if (const auto at = static_cast<std::size_t>(cell); selectObject && at < parentCells.size() && parentCells[at]) {
    selectObject->transform().SetParent(&parentCells[static_cast<std::size_t>(cell)]->transform(), false);
    selectObject->transform().SetLocalPosition(kMarkAt);
    selectObject->SetActive(true);
  }
  if (slotRend) PackCells::DrawShip(*slotRend, id, rank);
  shipIndex = id;
  DailyCells::SetText(textName, LanguageManager::GetText("txt_plane_name_" + std::to_string(id)));
  DailyCells::SetText(textInfo, LanguageManager::GetText("txt_plane_desc_" + std::to_string(id)));
  const bool model = parentShip && ShipModel::Show(*parentShip, id);
  engine::Show(blackShip, !model);
  // At most one badge is lit: rank 4 lights badge 1, since 1 + 3 = 4.
  for (std::size_t i = 0; i < parentRanks.size(); ++i)
    engine::Show(parentRanks[i], rank == static_cast<int>(i) + kFirstBadgeRank);
  if (textRank) textRank->gameObject().SetActive(true);
}

void Popup_SelectShipCombo::OnPressedButtonConfirm() { Close(shipIndex); }
void Popup_SelectShipCombo::OnPressedButtonCancel() { Close(-1); }

void Popup_SelectShipCombo::Close(int shipId) {
  // A moved-from function has no specified content, so the member is cleared explicitly.
  std::function<void(int)> callback = std::move(changeShipCallback);
  changeShipCallback = nullptr;
  if (callback) callback(shipId);
  OnPressedButtonExit();
}
