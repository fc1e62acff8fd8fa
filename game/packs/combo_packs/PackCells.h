#pragma once
// How the combo boards' packs draw a slot or an offer in a reward cell: a reward kind of the
// bundle by the reward-cell look, a device in the frame of its rank, a drone or a ship in the
// frame of its rank, an empty slot as the bare rank-0 frame.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/records/bundles/Shop_Pack.h"

class Box_Rewards;
class Popup_NewPlayer;

namespace PackCells {

// A slot value (BuffetBundles' encoding) drawn in `cell`; a reward kind the bundle does not
// hold leaves the cell as it was. Answers whether the slot holds something.
bool DrawSlot(Box_Rewards& cell, int slotValue, const Shop_Pack& bundle, int rankDevice, int rankDrone);
// A ship in the frame of `rank`, no count; id below 1: the empty frame of `rank`.
void DrawShip(Box_Rewards& cell, int shipId, int rank);
// A card of a ship (below 20000) or a drone, one each, cards badge on.
void DrawCard(Box_Rewards& cell, int id);
// The texts of an unlock offer (the unlock popup, a trial-sale page): "UNLOCK <SHIP>", the
// fixed 600 % sale, the level, and the badge of the rank (badge i for rank i + 2).
struct UnlockTexts {
  engine::Ref<engine::TextLabel> name, sale;
  const std::vector<engine::Ref<engine::TextLabel>>& levels;
  const std::vector<engine::Ref<engine::GameObject>>& badges;
};
void DrawUnlockOffer(const UnlockTexts& texts, int shipId, int rank, int level);
// Shows the new-ship popup for a ship obtained at `rank`, with its avatar (by ship index) when
// the list holds one.
void AnnounceShip(Popup_NewPlayer& popup, int shipId, int rank, const std::vector<engine::Sprite>& avatars);
// A sale label: the value in the default number format and a small "%" ("500<size=4>%</size>").
std::string SaleText(float value);
// The caption of a pack's buy button: the word and the store's price of `product` ("Buy $19.99"),
// the word alone while the store has no price.
std::string BuyCaption(int product);

}  // namespace PackCells
