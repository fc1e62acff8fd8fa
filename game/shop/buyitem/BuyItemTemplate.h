#pragma once
// Registers the start-item purchase popup's template (Popup_BuyItemView::kTemplate).
void RegisterBuyItemTemplate();
