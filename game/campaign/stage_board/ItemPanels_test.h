#pragma once
// Test support for the two start-item panels: an inactive panel object with its four slots,
// and a purchase popup that answers at once.
#include <functional>

#include "engine/core/GameObject.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace campaign::testing {

// Under a new inactive object `name`: "Items" with four slots, none owned (past the stages
// that refill empty items) and none chosen for the stage entry board. Returns the slots' parent.
inline engine::GameObject& ItemPanelRoot(const char* name, engine::GameObject*& root) {
  Stage_Datas::SetStageTarget(12);
  root = &engine::GameObject::Create(name);
  root->SetActive(false);
  engine::GameObject& slots = engine::GameObject::Create("Items", &root->transform());
  for (int item = 0; item < Panel_Items::kItems; ++item) {
    CampaignParts::ItemSlot(engine::GameObject::Create("Item", &slots.transform()), item, 0);
    Stage_Datas::SetItemCount(item, 0);
    Stage_Datas::SetItemSelected(item, false);
  }
  return slots;
}

// The player buys one of every item the popup is opened for; `asked` records the item.
inline void BuyOneWhenAsked(int& asked) {
  Popup_BuyItem::open() = [&asked](int item, std::function<void()> exit) {
    asked = item;
    Stage_Datas::SetItemCount(item, 1);
    exit();
  };
}

}  // namespace campaign::testing
