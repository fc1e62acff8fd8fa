/*
 * Fills lists with reward cells, lays them out, and opens the trial, VIP and premium popups that
 * go with a reward. ShowGranted walks the whole path: CellAt hands out cells from position 0
 * upwards, Show fills them, and HideFromAndCentre switches off the leftovers and places the rest.
 * Cells are switched off rather than destroyed, so a list keeps them for the next reward.
 */
#include "game/daily/common/DailyCells.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/hangar/popups/TrialPopups.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/shop/cells/RewardCells.h"
#include "game/ui/rewards/RewardTemplates.h"
#include "game/ui/templates/PooledMarks.h"

namespace DailyCells {

void Dim(const engine::Ref<engine::SpriteRenderer>& renderer, float amount) {
  if (renderer) renderer->material().SetFloat("_EffectAmount", amount);
}

void SetSprite(const engine::Ref<engine::SpriteRenderer>& renderer, const std::string& sprite) {
  if (!renderer) return;
  // The size is read before the swap and written back after it, so the new picture takes the same
  // room as the old one.
  const engine::Vector2 size = renderer->size();
  renderer->SetSprite(sprite);
  renderer->SetSize(size);
}

void Show(Box_Rewards& cell, const GrantedCell& granted, std::string_view bonus) {
  Show(cell, granted.index, granted.value, Place::Cover, bonus);
}

// A new cell is added as the next child, so positions must be asked for in rising order: with 3
// children, i = 5 would give child 3. The result is null when the template can't be loaded or the
// child has no Box_Rewards.
Box_Rewards* CellAt(engine::Transform& list, int i) {
  engine::GameObject* object = nullptr;
  if (i < list.childCount()) {
    object = &list.GetChild(i)->gameObject();
  } else if (const engine::Template* cell = engine::Resources::TryLoad(kBoxRewardsTemplate)) {
    object = engine::Instantiate(*cell, &list);
  }
  if (!object) return nullptr;
  object->SetActive(true);
  return object->GetComponent<Box_Rewards>();
}

void HideFrom(engine::Transform& list, int used) {
  for (int i = used; i < list.childCount(); ++i) list.GetChild(i)->gameObject().SetActive(false);
}

void HideFromAndCentre(engine::Transform& list, int used) {
  HideFrom(list, used);
  const auto* rows = list.gameObject().GetComponent<CentredRows>();
  // Without CentredRows the cells keep their positions; the check on columns also guards the
  // divisions below.
  if (!rows || rows->columns < 1) return;
  const int count = std::min(used, list.childCount());
  // Rounds up: 7 cells in 5 columns give (7 + 4) / 5 = 2 rows. With a step of 1.3, row 0 runs from
  // x = -2.6 to 2.6 at y = 0.65, and row 1 has its 2 cells at x = -0.65 and 0.65, y = -0.65.
  const int rowCount = (count + rows->columns - 1) / rows->columns;
  for (int i = 0; i < count; ++i) {
    const int row = i / rows->columns;
    const int inRow = std::min(rows->columns, count - row * rows->columns);
    engine::Transform& cell = *list.GetChild(i);
    const float x = (static_cast<float>(i % rows->columns) - static_cast<float>(inRow - 1) / 2) * rows->step;
    const float y = (static_cast<float>(rowCount - 1) / 2 - static_cast<float>(row)) * rows->step;
    cell.SetLocalPosition({x, y, cell.localPosition().z});
  }
}

void ShowGranted(engine::Transform& list, const std::vector<GrantedCell>& cells) {
  int used = 0;
  for (const GrantedCell& granted : cells)
    if (Box_Rewards* cell = CellAt(list, used)) {
      Show(*cell, granted);
      ++used;
    }
  HideFromAndCentre(list, used);
  list.gameObject().SetActive(true);
}

void FloatingText(const std::string& text, engine::Vector3 at) { PooledMarks::ShowFloatingText(text, at); }

ShipTrial LendShip(double seconds) {
  ShipTrial ship = ShipTrial::GetShipToTry();
  if (ship.ID == -1) return ship;
  ShipTrial::SetTimeTrial(ship, seconds);
  // Both slots are saved before slot 0 can change; in the other order the lent ship would be
  // recorded as the one to put back.
  for (int slot = 0; slot < 2; ++slot) ShipTrial::SetSaveSlotShip(slot, Player_Saved_Datas::GetPlayerUsed(slot));
  if (Player_Saved_Datas::GetPlayerUsed(0) != ship.ID && Player_Saved_Datas::GetPlayerUsed(1) != ship.ID)
    Player_Saved_Datas::SetPlayerUsed(0, ship.ID);
  Board_Players::IdLastTrial() = ship.ID;
  return ship;
}

void ShowTryShip(engine::Transform& parent, const ShipTrial& ship, double seconds, std::function<void()> confirm) {
  const engine::Template* source = engine::Resources::TryLoad(Popup_TryShip::kTemplate);
  if (!source) return;
  engine::Transform* made = parent.Find("Popup_TryShip");
  engine::GameObject* object = made ? &made->gameObject() : engine::Instantiate(*source, &parent);
  // parent.Find looks for this name on the next call; without it a second call would add another
  // popup.
  object->SetName("Popup_TryShip");
  auto* popup = object->GetComponent<Popup_TryShip>();
  if (!popup) return;
  object->SetActive(true);
  popup->SetShipToTry(ship, seconds);
  popup->SetPopup(
      std::move(confirm), [] { Board_Players::IdLastTrial() = -1; }, true);
}

// With a negative level or no notice to show, exit runs at once, so a caller can put its next step
// there and have it run either way.
void ShowReachVip(int vipLevel, std::function<void()> exit) {
  Popup_Notices* notice = vipLevel < 0 ? nullptr : Popup_Notices::Shared();
  if (!notice) {
    if (exit) exit();
    return;
  }
  using language::LanguageManager;
  notice->SetPopup(LanguageManager::GetText("txt_reachvip"),
                   LanguageManager::GetText("txt_congratulationreachvip") + " VIP" + std::to_string(vipLevel), {},
                   std::move(exit), true);
}

void OpenPremiumOffer() {
  Premium_Pack::SetPopup([](bool) {}, true, {});
}

}  // namespace DailyCells
