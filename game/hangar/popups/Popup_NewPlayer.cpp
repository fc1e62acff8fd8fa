/*
 * Fills the popup with what the caller hands over, opens it, then shows either one of the ready
 * drone models or a freshly made ship model. For a ship it ends by saving a skin, so opening the
 * popup also changes the records.
 */
#include "game/hangar/popups/Popup_NewPlayer.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/helpers/MyLib.h"
#include "game/hangar/models/ShipModel.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"

void Popup_NewPlayer::SetPopup(const std::string& header, const std::string& info, const engine::Sprite& icon,
                               const engine::Sprite& cellSprite, const std::string& name,
                               const engine::Sprite& avatarSprite, int id) {
  if (textHeader) textHeader->SetText(header);
  if (textInfo) textInfo->SetText(info);
  for (const engine::Ref<engine::SpriteRenderer>& holder : icons) {
    if (holder) holder->SetSprite(icon);
  }
  if (avatar) avatar->SetSprite(avatarSprite);
  if (cell) cell->SetSprite(cellSprite);
  if (textName) textName->SetText(name);
  gameObject().SetActive(true);
  if (!parentObjects) return;
  if (isDrone) {
    for (int k = 0; k < parentObjects->childCount(); ++k)
      parentObjects->GetChild(k)->gameObject().SetActive(id == Drone_Get_Datas::kFirstDrone + k);
    return;
  }
  engine::GameObject* model = ShipModel::Show(*parentObjects, id);
  if (!model) return;
  // Show makes a new model each time, so the factor does not build up over repeated calls.
  model->transform().SetLocalScale(model->transform().localScale() * kModelScale);
  MyLib::SetLayer(*model, modelOrderRaise);
  if (model->GetComponentInChildren<engine::anim::SkeletonAnimation>(true)) {
    const int start = Player_Saved_Datas::StartRanks[static_cast<std::size_t>(
        std::clamp(id - Player_Saved_Datas::kFirstShip, 0, Player_Saved_Datas::kShips - 1))];
    // A ship that starts at rank 2 and is now rank 4 gets skin 3; at its starting rank it gets
    // skin 1. The rank comes from the records, so it must be saved before the popup opens.
    Player_Saved_Datas::SetPlayerDefaultSkin(id, Player_Saved_Datas::GetPlayerRank(id) + 1 - start);
  }
}
