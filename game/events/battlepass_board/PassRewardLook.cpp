/*
 * Turns reward bundles into filled boxes. A level row previews a bundle through ShowFirst and
 * grants nothing, while GrantAndShow really grants what a tap took and draws each granted cell
 * through ShowGranted. Both end in Show, which picks the sprites and the icon scale, so the two
 * displays differ just in the scales and label they pass in.
 */
#include "game/events/battlepass_board/PassRewardLook.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/records/bundles/DataShopPack.h"

namespace PassRewardLook {

namespace {

constexpr std::string_view kBonusLabel = "x2\nBONUS";

// The range tests hold as long as each kind's indexes stay next to each other in Shop_Pack.
bool IsItem(int index) { return index >= Shop_Pack::Item0 && index <= Shop_Pack::Item3; }
bool IsDevice(int index) { return index >= Shop_Pack::DeviceC && index <= Shop_Pack::DeviceSS; }
bool IsKey(int index) { return index >= Shop_Pack::Key0 && index <= Shop_Pack::Key2; }
bool IsCards(int index) { return index == Shop_Pack::DroneCards || index == Shop_Pack::PlayerCards; }

// Icon scales: the level rows' and the collected display's differ for items and overdrive.
struct Scales {
  float item, overdrive;
};
constexpr Scales kRowScales{1.2f, 1.1f};
constexpr Scales kDisplayScales{1.42f, 1.28f};
constexpr float kCardScale = 0.65f;

float IconScale(int index, Scales scales) {
  if (IsItem(index)) return scales.item;
  if (index == Shop_Pack::Overdrive) return scales.overdrive;
  if (IsDevice(index) || IsKey(index)) return 0.8f;
  if (index == Shop_Pack::WingCoins || index == Shop_Pack::TimeRewards) return 1.25f;
  if (index == Shop_Pack::VipPoint) return 1.5f;
  return 1;
}

// Every index but DroneCards gets a player card, so IsCards has to be tested first.
engine::Sprite CardSprite(int index) {
  return index == Shop_Pack::DroneCards ? DataShopPack::CardDroneRandom() : DataShopPack::CardPlayerRandom();
}

void Show(Box_Rewards& box, int index, int amount, Scales scales, std::string_view label) {
  box.gameObject().SetActive(true);
  // Cards take a card sprite, the flag set to true and one fixed scale; they never reach
  // IconScale, so both displays draw them alike.
  if (IsCards(index))
    box.SetInfo(DataShopPack::GetBoxSpriteGeneral(index), CardSprite(index), amount, true, kCardScale, label);
  else
    box.SetInfo(DataShopPack::GetBoxSpriteGeneral(index), DataShopPack::SpriteReward(index), amount, false,
                IconScale(index, scales), label);
}

}  // namespace

void ShowFirst(Box_Rewards& box, const Shop_Pack& pack) {
  const std::vector<int> indexes = Shop_Pack::GetListIndexRewards(pack);
  if (indexes.empty()) {
    box.gameObject().SetActive(false);
    return;
  }
  Show(box, indexes.front(), Shop_Pack::GetValueByIndex(pack, indexes.front()), kRowScales, "");
}

void ShowGranted(Box_Rewards& box, const GrantedCell& cell, std::string_view label) {
  Show(box, cell.index, cell.value, kDisplayScales, label);
}

// The size is read before the sprite changes and written back afterwards, so a picture of other
// dimensions can't alter it.
void Repaint(engine::SpriteRenderer& renderer, const engine::Sprite& sprite) {
  const engine::Vector2 size = renderer.size();
  renderer.SetSprite(sprite);
  renderer.SetSize(size);
}

void GrantAndShow(const engine::Component& sender, GrantBoard board, const PassCollect& taken,
                  const engine::Ref<engine::GameObject>& parentRewards,
                  const engine::Ref<engine::GameObject>& coverRewards) {
  RewardGrant grant(sender, board);
  std::vector<Box_Rewards*> boxes;
  if (parentRewards) boxes = parentRewards->GetComponentsInChildren<Box_Rewards>(true);
  std::size_t shown = 0;
  // The count of shown boxes runs on across both calls, so bonus cells follow straight after the
  // main ones: with 5 boxes, 3 main and 4 bonus cells, the bonus gets the last 2 boxes. Cells
  // without a box are granted all the same, even when there is no parentRewards and the box list
  // is empty.
  const auto showAll = [&](const Shop_Pack& pack, std::string_view label) {
    for (const GrantedCell& cell : grant.Grant(pack, CardForm::Single, engine::Random::Global()))
      if (shown < boxes.size()) ShowGranted(*boxes[shown++], cell, label);
  };
  showAll(taken.main, "");
  showAll(taken.bonus, kBonusLabel);
  // Boxes left over may still hold rewards from an earlier tap, so they are hidden before the
  // display is switched on.
  for (std::size_t i = shown; i < boxes.size(); ++i) boxes[i]->gameObject().SetActive(false);
  if (coverRewards) coverRewards->SetActive(true);
  if (parentRewards) parentRewards->SetActive(true);
}

}  // namespace PassRewardLook
