#include "game/shop/buyitem/Popup_BuyItem.h"

#include "game/foundation/debug/RunState.h"
#include "game/shop/buyitem/Popup_BuyItemView.h"

namespace {

struct BuyItemStatics {
  Popup_BuyItem::Open open;
};

}  // namespace

Popup_BuyItem::Open& Popup_BuyItem::open() { return foundation::RunState<BuyItemStatics>().open; }

void Popup_BuyItem::SetPopup(int itemIndex, std::function<void()> exit) {
  if (const Open& shown = open()) {
    shown(itemIndex, std::move(exit));
    return;
  }
  if (Popup_BuyItemView* popup = Popup_BuyItemView::Shared()) {
    popup->SetPopup(itemIndex, std::move(exit));
    return;
  }
  if (exit) exit();
}
