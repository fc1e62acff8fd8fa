/*
 * Builds the picture names of the drop-item tabs and draws one tab from the stored points. The
 * board hands a tab its pictures and a callback; the tab keeps both its index and the callback,
 * then colours its stats and sets their pips. A tap only reports the stat through the callback,
 * and the board asks for a redraw after a purchase.
 */
#include "game/upgrades/drop_items_board/Tab_Item.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/items/Board_Items.h"
#include "game/upgrades/drop_items/DropItemPurchase.h"

namespace {

constexpr engine::Color kBought{57 / 255.f, 139 / 255.f, 243 / 255.f, 1};
constexpr engine::Color kBuyable{1, 1, 1, 168 / 255.f};
constexpr engine::Color kLockedBorder{135 / 255.f, 135 / 255.f, 135 / 255.f, 168 / 255.f};
constexpr engine::Color kLockedIcon{135 / 255.f, 135 / 255.f, 135 / 255.f, 1};

}  // namespace

const std::vector<ItemSprites>& Data_Items() {
  // Built on the first call and shared afterwards, so the returned reference stays valid.
  static const std::vector<ItemSprites> all = [] {
    std::vector<ItemSprites> list;
    // This order is the board position of each tab, which the VIP lookup uses, so changing it
    // changes more than the pictures.
    for (int tab : {1, 2, 3, 101, 102, 103}) {
      ItemSprites sprites{tab, "Item_" + std::to_string(tab), {}};
      for (int stat = 0; stat < Board_Items::kStats; ++stat)
        sprites.allStatSprites.push_back("ItemStat_" + std::to_string(tab) + "_" + std::to_string(stat));
      list.push_back(sprites);
    }
    return list;
  }();
  return all;
}

void Tab_Item::SetTabInfo(const ItemSprites& sprites, std::function<void(Tab_Item&, int)> onSelect) {
  callback = std::move(onSelect);
  index = sprites.index;
  if (textName) textName->SetText(Board_Items::GetItemName(index));
  for (std::size_t stat = 0; stat < allStatIcons.size() && stat < sprites.allStatSprites.size(); ++stat)
    allStatIcons[stat]->SetSprite(engine::Sprite::Named(sprites.allStatSprites[stat]));
  UpdateStatInfo();
}

void Tab_Item::UpdateStatInfo() {
  for (int stat = 0; stat < static_cast<int>(allStatButtons.size()); ++stat) {
    SetStatColorType(stat);
    const auto s = static_cast<std::size_t>(stat);
    const bool levelled = DropItemPurchase::IsLevelled(index, stat);
    if (s < parentPoints.size() && parentPoints[s]) parentPoints[s]->SetActive(levelled);
    // A single stat has no level or pips to draw; its border colour alone shows whether it is
    // bought.
    if (!levelled) continue;
    const DropItemPurchase::Pips pips = DropItemPurchase::PipsOf(index, stat, Board_Items::GetStatPoints(index, stat));
    if (s < textLevels.size() && textLevels[s]) textLevels[s]->SetText(pips.levelText);
    engine::Transform& holder = parentPoints[s]->transform();
    // Pips past the count are switched off as well as the earlier ones on. At 10 points on a stat
    // that goes on, the count is 0 and the whole row goes dark under "Lvl 3".
    for (int pip = 0; pip < holder.childCount(); ++pip) holder.GetChild(pip)->gameObject().SetActive(pip < pips.lit);
  }
}

void Tab_Item::SetStatColorType(int stat) {
  const auto s = static_cast<std::size_t>(stat);
  if (s >= allStatBorders.size()) return;
  const bool bought = Board_Items::GetStatPoints(index, stat) >= 1;
  const bool buyable = Board_Items::IsBuyableByOrder(index, stat);
  // Bought is tested first, so a stat with a point stays blue whatever the order check says.
  // Buyable looks at the order only, so a stat held back by VIP level or price still gets the
  // buyable border.
  allStatBorders[s]->SetColor(bought ? kBought : buyable ? kBuyable : kLockedBorder);
  if (s < allStatIcons.size()) allStatIcons[s]->SetColor(bought || buyable ? engine::Color::white() : kLockedIcon);
}

void Tab_Item::OnPressedButtonItemStat(int stat) {
  if (callback) callback(*this, stat);
}
