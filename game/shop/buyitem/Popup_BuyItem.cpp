/*
 * Opens either purchase popup by one route: each class passes its own opener and template path to
 * Show, which tries them in turn. The exit function is moved along to whoever takes it, so it has
 * one owner at a time.
 */
#include "game/shop/buyitem/Popup_BuyItem.h"

#include <utility>

#include "game/foundation/debug/RunState.h"
#include "game/shop/buyitem/Popup_BuyItemView.h"
#include "game/shop/buyitem/Popup_BuyMoreChanceAbility.h"

namespace {

struct BuyItemStatics {
  Popup_BuyItem::Open open;
  Popup_BuyMoreChanceAbility::Open openChances;
};

// The installed opener, else the scene's shared popup of `templatePath`, else the exit at once.
void Show(const Popup_BuyItem::Open& installed, const char* templatePath, int index, std::function<void()> exit) {
  if (installed) {
    installed(index, std::move(exit));
    return;
  }
  if (Popup_BuyItemView* popup = Popup_BuyItemView::Shared(templatePath)) {
    popup->SetPopup(index, std::move(exit));
    return;
  }
  // The caller may be waiting for its exit call, so it gets one even when no popup can be shown.
  if (exit) exit();
}

}  // namespace

// Returned by reference, so assigning to it installs an opener and assigning an empty function
// brings the shared popup back.
Popup_BuyItem::Open& Popup_BuyItem::open() { return foundation::RunState<BuyItemStatics>().open; }

void Popup_BuyItem::SetPopup(int itemIndex, std::function<void()> exit) {
  Show(open(), Popup_BuyItemView::kTemplate, itemIndex, std::move(exit));
}

Popup_BuyMoreChanceAbility::Open& Popup_BuyMoreChanceAbility::open() {
  return foundation::RunState<BuyItemStatics>().openChances;
}

void Popup_BuyMoreChanceAbility::SetPopup(int index, std::function<void()> exit) {
  Show(open(), Popup_BuyItemView::kChanceTemplate, index, std::move(exit));
}
